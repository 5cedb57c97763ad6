/*
 * Hands the command line to the engine, whose result becomes the exit status.
 */
#include "platform/app/Application.h"

int main(int argc, char** argv) { return engine::Application::Main(argc, argv); }
