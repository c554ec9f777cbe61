// hillguard: parses the command line and runs the game headless or in a window.
#include "app/Application.h"

int main(int argc, char** argv) { return app::RunApplication(argc, argv); }
