#include "platform/Display.h"

namespace parlara::platform {

namespace {

// Switching modes is not offered yet: behaves as a display without a mode list.
class NoModeList : public DisplayModes {
  public:
    bool change(int, int) override { return false; }
    void restore() override {}
};

DisplayModes* installed = nullptr;

}  // namespace

DisplayModes& displayModes() {
    static NoModeList none;
    return installed ? *installed : none;
}

void setDisplayModes(DisplayModes* modes) {
    installed = modes;
}

}  // namespace parlara::platform
