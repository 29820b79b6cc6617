// The main game.
#include "run_program.h"

int main() { return runProgram(morak::mainEdition()); }
