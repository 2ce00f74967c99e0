#pragma once
// The real Qt toolkit with its data directory somewhere other than beside the executable.
#include <string>
#include <utility>

#include "qt/qt_toolkit.h"

namespace vesk::test {

class ToolkitOnData : public QtToolkit {
  public:
    explicit ToolkitOnData(std::string directory) : directory_(std::move(directory)) {}
    std::string ProgramDirectory() override { return directory_; }

  private:
    std::string directory_;
};

}  // namespace vesk::test
