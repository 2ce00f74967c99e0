#pragma once
// The text of a settings file: "[section]" lines, each followed by "key=value" lines, in the
// INI form of the desktop's settings library (Qt's QSettings), so files written by either can
// be read by the other. Section and key names are escaped there (%XX, %UXXXX, '/' as '\');
// values are kept as the raw text after the '='.
//
// A name is found however it was written: escaped, in plain UTF-8 (as an editor writes it), or
// in bytes that are not UTF-8, each of which stands for itself (Latin-1), as names that are not
// UTF-8 are escaped. Sections and keys that were read are written back as they were written;
// new ones are escaped as the settings library escapes them. Reading and writing take time in
// proportion to the text.
#include <string>
#include <unordered_map>
#include <vector>

namespace vesk {

class IniText {
  public:
    // Reads what it can; a line that is neither a section, a "key=value" line, a comment nor
    // empty is skipped. Lines end in LF, CR LF, CR or any run of these (a file edited on two
    // systems), the last one perhaps in none; a UTF-8 byte-order mark before the first line is
    // skipped.
    static IniText Parse(const std::string& text);
    std::string Format() const;

    // The value of a key, or nullptr when the section or the key is missing. Names are bytes:
    // UTF-8, or not.
    const std::string* Find(const std::string& section, const std::string& key) const;
    bool HasSection(const std::string& section) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);

    // A section or key name as it is written, and back (to UTF-8).
    static std::string EscapeName(const std::string& name);
    static std::string UnescapeName(const std::string& written);

  private:
    struct Entry {
        std::string Written;  // the key's name as it stands in the file
        std::string Value;
    };
    struct Section {
        std::string Written;  // the name between the brackets, as it stands in the file
        std::vector<Entry> Entries;
        std::unordered_map<std::string, size_t> Keys;  // a key's name (UTF-8) -> its entry
    };
    // The section of this name (UTF-8, "" for keys outside any section), added when missing
    // with the name written as given.
    Section& SectionFor(const std::string& name, const std::string& written);
    static void SetIn(Section& s, const std::string& key, const std::string& written,
                      const std::string& value);
    const Section* Named(const std::string& section) const;

    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> index_;  // a section's name (UTF-8) -> its place
};

}  // namespace vesk
