#pragma once

namespace game {

class ServerConnection;

// Start-up of the online services, once the databases are ready and before the first scene:
// gift mail left half received by an interrupted run is settled, purchases that could not be
// stored are delivered, and the account and the waiting gift mail are read (or the account
// made).
void startOnlineServices(ServerConnection* connection);

// Back in the foreground: purchases still waiting are delivered.
void resumeOnlineServices();

}  // namespace game
