/*
 * Turns INI text into ordered sections of key and value entries, and back into text. Parse and Set
 * both store through SectionFor and SetIn, which append on first sight and record the position
 * under the decoded name, so output follows the order of first appearance. Look-ups go by that
 * decoded name in UTF-8, while a separate written form is kept for Format, so names that were read
 * go out as they were spelled. Values are plain text, trimmed by Parse and not escaped; comments
 * and lines without a usable key are not kept.
 */
#include "platform/ini_text.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace vesk {

namespace {

// Keys outside any section are written in this one; a real section of that name gets a '%'.
constexpr const char* kGeneralSection = "General";
constexpr const char* kEscapedGeneralSection = "%General";
constexpr const char* kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineEnds = "\r\n";
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;
// Some editors begin a UTF-8 file with the byte-order mark; it is no part of the first line.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Returns a view into the caller's characters, so it must not outlive them. Text of blanks alone
// gives an empty view; past that check the second search is sure to find something.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

struct Decoded {
    char32_t CodePoint = 0;
    size_t Length = 0;  // 0: no valid sequence starts there
};

// The UTF-8 sequence at text[at]. A stray byte, a cut or overlong sequence, a surrogate or a
// code point beyond Unicode is none.
Decoded DecodeAt(std::string_view text, size_t at) {
    // Plain char may be signed, and a byte from 0x80 up would then be negative and pass for ASCII.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    char32_t cp = 0, lowest = 0;
    if ((lead >> 5) == 0x6) {
        // `lowest` is the smallest code point that needs this many bytes. It exposes overlong
        // forms: C0 80 decodes to 0, which is below 0x80, and is refused.
        length = 2, cp = lead & 0x1F, lowest = 0x80;
    } else if ((lead >> 4) == 0xE) {
        length = 3, cp = lead & 0x0F, lowest = 0x800;
    } else if ((lead >> 3) == 0x1E) {
        length = 4, cp = lead & 0x07, lowest = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) return {};
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next >> 6) != 0x2) return {};
        // Six more bits per byte: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < lowest || cp > kLastCodePoint || (cp >= kFirstSurrogate && cp <= kLastSurrogate)) {
        return {};
    }
    return {cp, length};
}

// A name's code points: UTF-8 where its bytes are, each other byte standing for itself.
std::u32string CodePoints(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const Decoded d = DecodeAt(text, i);
        // A lone byte E9 becomes U+00E9, the same as the valid pair C3 A9, so both spellings of a
        // name lead to one entry.
        out.push_back(d.Length ? d.CodePoint : static_cast<unsigned char>(text[i]));
        i += d.Length ? d.Length : 1;
    }
    return out;
}

// Does not check for surrogates itself; the callers pass decoded code points, single bytes or
// units already cleared of them.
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

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // For 0x1F600, v is 0xF600: its top ten bits 0x3D give D83D and its low ten bits 0x200
        // give DE00.
        const char32_t v = cp - 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    }
}

// UTF-16 code units into UTF-8; a lone surrogate becomes the replacement character.
std::string EncodeUtf16AsUtf8(const std::u16string& units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // The low half was used up with the high one; without this step it would come round
            // again as a lone surrogate.
            ++i;
        } else if (u >= kFirstSurrogate && u <= kLastSurrogate) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

// The name that a game's name (bytes, UTF-8 or not) is found by: its code points in UTF-8.
std::string CanonicalName(const std::string& name) {
    std::string out;
    for (const char32_t cp : CodePoints(name)) AppendUtf8(out, cp);
    return out;
}

// The name of a section written so, and how a section of a name is written.
std::string SectionName(const std::string& written) {
    if (written == kGeneralSection) return {};
    // Needs its own case: "Ge" is not a pair of hex digits, so UnescapeName would leave the '%' in
    // the name.
    if (written == kEscapedGeneralSection) return kGeneralSection;
    return IniText::UnescapeName(written);
}

// The inverse of SectionName for the two special names, used when Set may have to make a section.
std::string WrittenSection(const std::string& name) {
    if (name.empty()) return kGeneralSection;
    if (name == kGeneralSection) return kEscapedGeneralSection;
    return IniText::EscapeName(name);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The value of `digits` hex digits at text[at], or -1.
int HexAt(const std::string& text, size_t at, int digits) {
    // Stops an escape cut off by the end of the text from being read past it.
    if (at + digits > text.size()) return -1;
    int value = 0;
    for (int k = 0; k < digits; ++k) {
        const int d = HexValue(text[at + k]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

// Two digits after "%" for a unit up to 0xFF, four after "%U" for a wider one: a space gives %20,
// 0x20AC gives %U20AC.
void AppendEscaped(std::string& out, char16_t unit, bool wide) {
    out += wide ? "%U" : "%";
    for (int shift = wide ? 12 : 4; shift >= 0; shift -= 4)
        out += kHexDigits[(unit >> shift) & 0xF];
}

}  // namespace

std::string IniText::EscapeName(const std::string& name) {
    std::string out;
    for (const char32_t cp : CodePoints(name)) {
        // A real backslash falls through to the hex branch as %5C, so it stays distinct from a
        // slash.
        if (cp == '/') {
            out += '\\';
        } else if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') ||
                   (cp >= '0' && cp <= '9') || cp == '_' || cp == '-' || cp == '.') {
            out += static_cast<char>(cp);
        } else if (cp <= 0xFF) {
            // This also covers '%', '=', ']', ';', '#' and blanks, which Parse or UnescapeName
            // would otherwise take as syntax.
            AppendEscaped(out, static_cast<char16_t>(cp), false);
        } else {
            // Each UTF-16 unit on its own: a code point beyond 0xFFFF as its surrogate pair.
            std::u16string units;
            AppendUtf16(units, cp);
            for (const char16_t unit : units) AppendEscaped(out, unit, true);
        }
    }
    return out;
}

std::string IniText::UnescapeName(const std::string& written) {
    // Collected as UTF-16 first, because a code point beyond 0xFFFF is written as two %U escapes
    // that can only be joined once both are read.
    std::u16string units;
    for (size_t i = 0; i < written.size(); ++i) {
        const char c = written[i];
        if (c == '\\') {
            units.push_back(u'/');
            continue;
        }
        if (c == '%') {
            // With '%' as the last character, i + 1 equals the size, which compare accepts as an
            // empty range.
            if (written.compare(i + 1, 1, "U") == 0) {
                const int wide = HexAt(written, i + 2, 4);
                if (wide >= 0) {
                    units.push_back(static_cast<char16_t>(wide));
                    // Five here and one from the loop pass the six characters of %Uxxxx. An
                    // incomplete escape instead falls through, and its '%' is kept as a plain
                    // character.
                    i += 5;
                    continue;
                }
            }
            const int narrow = HexAt(written, i + 1, 2);
            if (narrow >= 0) {
                units.push_back(static_cast<char16_t>(narrow));
                i += 2;
                continue;
            }
        }
        // Plain UTF-8 as it is; a byte that starts no sequence stands for itself.
        const Decoded d = DecodeAt(written, i);
        if (d.Length == 0) {
            units.push_back(static_cast<unsigned char>(c));
            continue;
        }
        AppendUtf16(units, d.CodePoint);
        i += d.Length - 1;
    }
    return EncodeUtf16AsUtf8(units);
}

IniText IniText::Parse(const std::string& text) {
    IniText ini;
    std::string_view rest = text;
    if (rest.starts_with(kUtf8ByteOrderMark)) rest.remove_prefix(kUtf8ByteOrderMark.size());
    // The section the lines are in; made on its first key.
    std::string sectionWritten = kGeneralSection;
    std::string sectionName;
    // Points into sections_, whose growth could move the elements. SectionFor is called only while
    // this is null, and a new heading resets it, so it is not used across a growth.
    Section* section = nullptr;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find_first_of(kLineEnds), rest.size());
        const std::string_view line = Trim(rest.substr(0, end));
        // Drops one line-end character. In CR LF the LF then ends an empty line, which is skipped,
        // so LF, CR and CR LF files read alike.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            // An unclosed heading is ignored and the previous section goes on. A lone "[" also
            // stops here, so the size is at least 2 below.
            if (line.back() != ']') continue;
            sectionWritten = std::string(line.substr(1, line.size() - 2));
            sectionName = SectionName(sectionWritten);
            section = nullptr;
            continue;
        }
        const size_t equals = line.find('=');
        // The first '=' divides the line, so "a = b=c" gives key "a" and value "b=c".
        if (equals == std::string_view::npos || equals == 0) continue;
        if (section == nullptr) section = &ini.SectionFor(sectionName, sectionWritten);
        const std::string key(Trim(line.substr(0, equals)));
        // A repeated key overwrites the earlier value, also when its section is opened a second
        // time.
        SetIn(*section, UnescapeName(key), key, std::string(Trim(line.substr(equals + 1))));
    }
    return ini;
}

std::string IniText::Format() const {
    std::string out;
    for (const Section& s : sections_) {
        if (s.Entries.empty()) continue;
        if (!out.empty()) out += '\n';
        out += '[';
        out += s.Written;
        out += "]\n";
        for (const Entry& e : s.Entries) {
            out += e.Written;
            out += '=';
            out += e.Value;
            out += '\n';
        }
    }
    return out;
}

// Stored names are in canonical form already: Set converts them, and UnescapeName yields valid
// UTF-8.
const IniText::Section* IniText::Named(const std::string& section) const {
    const auto found = index_.find(CanonicalName(section));
    return found == index_.end() ? nullptr : &sections_[found->second];
}

bool IniText::HasSection(const std::string& section) const {
    return Named(section) != nullptr;
}

// The pointer leads into the stored entry, so a later Set may change the value or leave the
// pointer dangling. Null means no such section or key, as opposed to an empty value.
const std::string* IniText::Find(const std::string& section, const std::string& key) const {
    const Section* s = Named(section);
    if (s == nullptr) return nullptr;
    const auto found = s->Keys.find(CanonicalName(key));
    return found == s->Keys.end() ? nullptr : &s->Entries[found->second].Value;
}

IniText::Section& IniText::SectionFor(const std::string& name, const std::string& written) {
    // The current size is the position the push below will fill, so the two must stay together.
    // For a known name nothing is added and `written` is ignored.
    const auto [found, added] = index_.try_emplace(name, sections_.size());
    if (added) sections_.push_back({written, {}, {}});
    return sections_[found->second];
}

// `key` must be the decoded canonical name. A known key keeps its place and its written form; only
// the value changes.
void IniText::SetIn(Section& s, const std::string& key, const std::string& written,
                    const std::string& value) {
    const auto [found, added] = s.Keys.try_emplace(key, s.Entries.size());
    if (added) {
        s.Entries.push_back({written, value});
    } else {
        s.Entries[found->second].Value = value;
    }
}

void IniText::Set(const std::string& section, const std::string& key, const std::string& value) {
    const std::string name = CanonicalName(section);
    const std::string keyName = CanonicalName(key);
    SetIn(SectionFor(name, WrittenSection(name)), keyName, EscapeName(keyName), value);
}

}  // namespace vesk
