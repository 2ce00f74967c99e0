#pragma once
// The text of a settings file: "[section]" lines, each followed by "key=value" lines, in the
// INI form of the desktop's settings library (Qt's QSettings), so files written by either can
// be read by the other. Section and key names are escaped there (%XX, %UXXXX, '/' as '\');
// values are kept as the raw text after the '='.
#include <string>
#include <utility>
#include <vector>

namespace vesk {

class IniText {
  public:
    // Reads what it can; a line that is neither a section, a "key=value" line, a comment nor
    // empty is skipped. Lines end in LF or CR LF, the last one perhaps in neither; a UTF-8
    // byte-order mark before the first line is skipped.
    static IniText Parse(const std::string& text);
    std::string Format() const;

    // The value of a key, or nullptr when the section or the key is missing. Names are UTF-8.
    const std::string* Find(const std::string& section, const std::string& key) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);

    // A section or key name as it is written, and back.
    static std::string EscapeName(const std::string& name);
    static std::string UnescapeName(const std::string& written);

  private:
    struct Section {
        std::string Name;  // "" for keys outside any section
        std::vector<std::pair<std::string, std::string>> Entries;
    };
    Section* SectionNamed(const std::string& name);
    std::vector<Section> sections_;
};

}  // namespace vesk
