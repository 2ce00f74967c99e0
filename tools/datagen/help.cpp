/*
 * Wraps the help text of each language in a complete HTML document. page() joins head, shared
 * style, language links and body; makeHelpPages pairs each result with its path inside the data
 * directory.
 */
#include "help.h"

#include "help_text.h"

namespace datagen {
namespace {

const char* const kStyle =
    R"(body { font-family: sans-serif; margin: 1em 2em; color: #222; background: #fdfcf7; }
h1 { color: #1d5a36; font-size: 150%; }
h2 { color: #1d5a36; font-size: 115%; margin-top: 1.2em; }
kbd { font-family: monospace; background: #eee; border: 1px solid #bbb; padding: 0 3px; }
table { border-collapse: collapse; }
td { padding: 2px 12px 2px 0; vertical-align: top; }
p.langs { font-size: 90%; }
)";

QString page(const char* lang, const HelpText& text) {
    QString html;
    html +=
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n").arg(QLatin1String(lang));
    // Title and body go in unescaped, so the texts must already be valid HTML.
    html += QStringLiteral("<meta charset=\"utf-8\">\n<title>%1</title>\n")
                .arg(QString::fromUtf8(text.title));
    html += QStringLiteral("<style>\n%1</style>\n</head>\n<body>\n").arg(QLatin1String(kStyle));
    // These relative links work because the pages share one folder; they must match the names in
    // makeHelpPages.
    html += QStringLiteral(
        "<p class=\"langs\"><a href=\"index.html\">English</a> | "
        "<a href=\"index.de.html\">Deutsch</a> | <a href=\"index.no.html\">Norsk</a></p>\n");
    html += QString::fromUtf8(text.body);
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

}  // namespace

std::vector<HelpPage> makeHelpPages() {
    return {{QStringLiteral("help/index.html"), page("en", helpEnglish())},
            {QStringLiteral("help/index.de.html"), page("de", helpGerman())},
            {QStringLiteral("help/index.no.html"), page("nb", helpNorwegian())}};
}

}  // namespace datagen
