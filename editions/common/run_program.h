#pragma once
#include "core/edition.h"

// Starts one edition on the real desktop; returns the exit code.
int runProgram(const morak::Edition& edition);
