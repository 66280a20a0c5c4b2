/*
 * Builds cells through the engine's shared create-and-init helper, without any arguments.
 */
#include "engine/ui/table_view_cell.h"

#include "engine/base/create.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    return createWithInit<TableViewCell>();
}

}  // namespace engine
