#pragma once
// The real Qt toolkit with its data directory somewhere other than beside the executable, and
// when asked, a screen of another device pixel ratio than the test's own.
#include <string>
#include <utility>

#include "qt/qt_toolkit.h"

namespace vesk::test {

class ToolkitOnData : public QtToolkit {
  public:
    explicit ToolkitOnData(std::string directory, double ratio = 0)
        : directory_(std::move(directory)), ratio_(ratio) {}
    std::string ProgramDirectory() override { return directory_; }
    double DevicePixelRatio() override {
        return ratio_ > 0 ? ratio_ : QtToolkit::DevicePixelRatio();
    }

  private:
    std::string directory_;
    double ratio_;  // 0: the window's own
};

}  // namespace vesk::test
