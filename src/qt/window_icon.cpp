#include "qt/window_icon.h"

#include <QImage>
#include <QPixmap>
#include <array>

#include "platform/user_folders.h"
#include "qt/data_files.h"

namespace vesk {

namespace {

// Every size the package installs but 256: nothing draws a window's own icon that large, and
// it alone would hold more memory than all the others together.
constexpr std::array<int, 7> kWindowIconSizes = {16, 22, 24, 32, 48, 64, 128};
constexpr const char* kIconName = "vesksol";

// The icon of `size` in the icon theme folder `themeFolder`; null where there is none.
QImage ThemeIcon(const std::string& themeFolder, int size) {
    const std::string n = std::to_string(size);
    const auto bytes =
        ReadDataFile(themeFolder + "/" + n + "x" + n + "/apps/" + kIconName + ".png");
    if (!bytes) return {};
    QImage image = QImage::fromData(bytes->data(), static_cast<int>(bytes->size()), "PNG");
    return image.size() == QSize(size, size) ? image : QImage();
}

}  // namespace

QIcon GameWindowIcon(const std::string& dataPath) {
    std::vector<std::string> themeFolders = {dataPath + "icons/hicolor"};
    for (const std::string& folder : DataFolders())
        themeFolders.push_back(folder + "/icons/hicolor");
    QIcon icon;
    for (const int size : kWindowIconSizes) {
        for (const std::string& folder : themeFolders) {
            const QImage image = ThemeIcon(folder, size);
            if (image.isNull()) continue;
            icon.addPixmap(QPixmap::fromImage(image));
            break;
        }
    }
    return icon;
}

}  // namespace vesk
