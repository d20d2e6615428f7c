// Placeholder: replaced by the menu picker.
#include "app/menu_picker.h"

#include <cstdlib>

int menu_pick(MenuItems, int, int, int, int, int) {
    std::abort();
}
int find_item(MenuItems, int) {
    std::abort();
}
