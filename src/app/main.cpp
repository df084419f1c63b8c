// quorvane: the desktop program.
#include "app/Program.h"

int main(int argc, char** argv) {
    return quorvane::RunProgram(argc, argv);
}
