// The side story, installed in the main game's "tovarine" folder.
#include "run_program.h"

int main() { return runProgram(morak::sideEdition()); }
