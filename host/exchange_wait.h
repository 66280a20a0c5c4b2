#pragma once

namespace host {

// At the end of a run: waits up to limitSeconds of real time for the replies of exchanges
// still in flight and hands them to the game, so that an account the server has just made is
// stored before the files are scrambled.
void waitForExchanges(double limitSeconds);

}  // namespace host
