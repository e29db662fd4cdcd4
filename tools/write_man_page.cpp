// Build tool: writes the manual page ridgeline.6 from the game's option table.
//   write_man_page VERSION DATE OUT
#include <fstream>
#include <iostream>

#include "platform/app/man_page.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: write_man_page VERSION DATE OUT\n";
    return 2;
  }
  std::ofstream out(argv[3], std::ios::binary);
  out << platform::ManPage(argv[1], argv[2]);
  out.close();
  if (!out) {
    std::cerr << "write_man_page: cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
