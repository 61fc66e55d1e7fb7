/*
 * Runs the shared Main with the development flavour.
 */
#include "app/main/main.h"

int main(int argc, char** argv) {
    return App::Main(argc, argv, Engine::Platform::Flavor::Development);
}
