/*
 * Hands the command line to RunApp, whose result becomes the exit status.
 */
#include <cstdio>

#include "scenes/App.h"

int main(int argc, char** argv) {
  return scenes::RunApp(argc, argv);
}
