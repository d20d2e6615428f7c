// quad-disk: the teachers' tool for the record files of a data disk.
#include <iostream>
#include <string>
#include <vector>

#include "quad-disk/commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return quad_disk::run_command(args, std::cout, std::cerr);
}
