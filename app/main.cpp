/*
 * Hands the game's setup to the engine and returns its exit code.
 */
#include "app/Trickdeck.h"

int main() {
    return engine::Application::Run(Trickdeck());
}
