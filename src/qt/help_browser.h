#pragma once
// The help window: the HTML pages of the data directory's help folder, with the links between
// them. Pages are read by the bytes of their path, so a folder whose name is not valid UTF-8
// works like any other.
#include <QTextBrowser>
#include <string>

namespace vesk {

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    HelpBrowser();

    // Shows the page `file` (a full path, as bytes): the other pages of its folder are reached
    // by their names.
    void ShowPage(const std::string& file);

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    std::string folder_;  // the help folder, as bytes, without a trailing '/'
};

}  // namespace vesk
