#include "game/status/status_window.h"

namespace game {

void StatusWindow::showItems() {}

void StatusWindow::feedBackStatusItemTableView(int /*itemNo*/) {}

}  // namespace game
