/*
 * Holds the one AppState, built on first use and reset in place, so references to it stay valid.
 */
#include "core/Globals.h"

namespace parlara {

namespace {
AppState& instance() {
    static AppState state;
    return state;
}
}  // namespace

AppState& app() {
    return instance();
}

void resetAppState() {
    instance() = AppState{};
}

}  // namespace parlara
