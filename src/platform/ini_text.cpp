/*
 * Reads and writes settings text, keeping sections and keys in the order they first appear. Parse
 * cuts the text into lines, tracks the current section and hands each entry to Set; Format walks
 * the same list back into text. Names pass through UnescapeName on the way in and EscapeName on
 * the way out, with UTF-16 units as the step between, while values are never escaped.
 */
#include "platform/ini_text.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace vesk {

namespace {

// Keys outside any section are written in this one; a real section of that name gets a '%'.
constexpr const char* kGeneralSection = "General";
constexpr const char* kHexDigits = "0123456789ABCDEF";
constexpr const char* kBlanks = " \t";
constexpr char32_t kReplacement = 0xFFFD;
// Some editors begin a UTF-8 file with the byte-order mark; it is no part of the first line.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The length of the UTF-8 sequence a byte starts; 0 for a byte that starts none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

// UTF-8 into code points; a byte that starts no valid sequence stands for itself (Latin-1).
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        // The length is checked before any following byte is read, so a sequence cut off by the
        // end of the text is invalid.
        bool valid = length > 0 && i + length <= text.size();
        // The shifted mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3
        // and 4. For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next >> 6) == 0x2;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            // Just the one byte is used up; those after it are tried again as lead bytes.
            out.push_back(lead);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16 code units into UTF-8; a lone surrogate becomes the replacement character.
std::string EncodeUtf16AsUtf8(const std::u16string& units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The low half is used up
            // too, hence the extra step.
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The value of `digits` hex digits at text[at], or -1.
int HexAt(const std::string& text, size_t at, int digits) {
    // Failure has to be -1, since 0 is a valid value, as in "%00".
    if (at + digits > text.size()) return -1;
    int value = 0;
    for (int k = 0; k < digits; ++k) {
        const int d = HexValue(text[at + k]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

void AppendEscaped(std::string& out, char16_t unit, bool wide) {
    out += wide ? "%U" : "%";
    // Four digits start at shift 12 and two at shift 4, the highest digit first.
    for (int shift = wide ? 12 : 4; shift >= 0; shift -= 4)
        out += kHexDigits[(unit >> shift) & 0xF];
}

}  // namespace

// The name "a b/ü" is written as "a%20b\%FC". A real backslash or percent sign is itself escaped,
// as %5C or %25, so neither can be mistaken for a separator or an escape on reading.
std::string IniText::EscapeName(const std::string& name) {
    std::string out;
    for (const char32_t cp : DecodeUtf8(name)) {
        if (cp == '/') {
            out += '\\';
        } else if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') ||
                   (cp >= '0' && cp <= '9') || cp == '_' || cp == '-' || cp == '.') {
            out += static_cast<char>(cp);
        } else if (cp <= 0xFF) {
            AppendEscaped(out, static_cast<char16_t>(cp), false);
        } else if (cp < 0x10000) {
            AppendEscaped(out, static_cast<char16_t>(cp), true);
        } else {
            // Code points past 0xFFFF need a surrogate pair: U+1F600 leaves v = 0xF600 and is
            // written "%UD83D%UDE00".
            const char32_t v = cp - 0x10000;
            AppendEscaped(out, static_cast<char16_t>(0xD800 + (v >> 10)), true);
            AppendEscaped(out, static_cast<char16_t>(0xDC00 + (v & 0x3FF)), true);
        }
    }
    return out;
}

std::string IniText::UnescapeName(const std::string& written) {
    // Units are collected before encoding so that two neighbouring %U escapes can join into one
    // surrogate pair.
    std::u16string units;
    for (size_t i = 0; i < written.size(); ++i) {
        const char c = written[i];
        if (c == '\\') {
            units.push_back(u'/');
            continue;
        }
        if (c == '%') {
            // For a '%' at the very end, i + 1 equals the size, which compare accepts as an empty
            // range.
            if (written.compare(i + 1, 1, "U") == 0) {
                const int wide = HexAt(written, i + 2, 4);
                if (wide >= 0) {
                    units.push_back(static_cast<char16_t>(wide));
                    // "%U20AC" is six characters: five are skipped here and the loop adds the
                    // last.
                    i += 5;
                    continue;
                }
            }
            // A malformed escape fails here as well, since 'U' is no hex digit, and its '%' is
            // then kept as plain text.
            const int narrow = HexAt(written, i + 1, 2);
            if (narrow >= 0) {
                units.push_back(static_cast<char16_t>(narrow));
                i += 2;
                continue;
            }
        }
        units.push_back(static_cast<unsigned char>(c));  // a plain byte stands for itself
    }
    return EncodeUtf16AsUtf8(units);
}

IniText IniText::Parse(const std::string& text) {
    IniText ini;
    std::string section;
    size_t start = text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // The carriage return goes before trimming, because Trim knows just spaces and tabs and
        // would stop at it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            // An unclosed header leaves the previous section in force. Past this test the line has
            // both brackets, so size() - 2 cannot wrap below zero.
            if (line.back() != ']') continue;
            const std::string name = line.substr(1, line.size() - 2);
            if (name == kGeneralSection) {
                section.clear();
            } else {
                // "%General" names a real section called General. The '%' is dropped here because
                // UnescapeName would keep it: "Ge" is not a hex pair.
                section = UnescapeName(name.size() > 1 && name[0] == '%' &&
                                               name.substr(1) == kGeneralSection
                                           ? name.substr(1)
                                           : name);
            }
            continue;
        }
        const size_t equals = line.find('=');
        // A line that starts with '=' has no key and is skipped.
        if (equals == std::string::npos || equals == 0) continue;
        // The first '=' splits the line, so "a=b=c" stores "b=c" under "a". A repeated key keeps
        // its last value.
        ini.Set(section, UnescapeName(Trim(line.substr(0, equals))), Trim(line.substr(equals + 1)));
    }
    return ini;
}

std::string IniText::Format() const {
    std::string out;
    for (const Section& s : sections_) {
        if (s.Entries.empty()) continue;
        // The blank line goes between sections, not before the first.
        if (!out.empty()) out += '\n';
        out += '[';
        if (s.Name.empty()) {
            out += kGeneralSection;
        } else {
            if (s.Name == kGeneralSection) out += '%';
            out += EscapeName(s.Name);
        }
        out += "]\n";
        // Values go out raw, so they must hold no line break; Parse also trims blanks at their
        // ends.
        for (const auto& [key, value] : s.Entries) out += EscapeName(key) + '=' + value + '\n';
    }
    return out;
}

// The pointer leads into this object's own storage, so use it before the next Set, which may
// replace the value or move the entries.
const std::string* IniText::Find(const std::string& section, const std::string& key) const {
    const auto s = std::find_if(sections_.begin(), sections_.end(),
                                [&](const Section& x) { return x.Name == section; });
    if (s == sections_.end()) return nullptr;
    const auto e = std::find_if(s->Entries.begin(), s->Entries.end(),
                                [&](const auto& entry) { return entry.first == key; });
    return e == s->Entries.end() ? nullptr : &e->second;
}

// Adds the section at the end when it is missing. The pointer holds until another section is
// added, as the vector may then move.
IniText::Section* IniText::SectionNamed(const std::string& name) {
    const auto s = std::find_if(sections_.begin(), sections_.end(),
                                [&](const Section& x) { return x.Name == name; });
    if (s != sections_.end()) return &*s;
    sections_.push_back({name, {}});
    return &sections_.back();
}

void IniText::Set(const std::string& section, const std::string& key, const std::string& value) {
    Section* s = SectionNamed(section);
    const auto e = std::find_if(s->Entries.begin(), s->Entries.end(),
                                [&](const auto& entry) { return entry.first == key; });
    if (e != s->Entries.end()) {
        e->second = value;
    } else {
        s->Entries.emplace_back(key, value);
    }
}

}  // namespace vesk
