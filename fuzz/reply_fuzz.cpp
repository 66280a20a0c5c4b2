// Server replies: the first byte picks the login check (even) or the account reply (odd); the
// rest is the body of a successful response.
#include "engine/platform/http_request.h"
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/fuzz_input.h"
#include "game/app/game_application.h"
#include "game/online/server_connection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    auto& game = fuzzing::FuzzGame::instance();
    game.reset();
    engine::HttpResponse response;
    response.succeeded = true;
    response.status = 200;
    response.body = fuzzing::textOf(data + 1, size - 1);
    game::ServerConnection* connection = game.host().app().server_connection;
    if (data[0] % 2 == 0) {
        game::ServerConnection::prepareLoginReply(response);
        connection->checkLoginAndMailHttpRequestCompleted(response);
    } else {
        connection->accountCreateHttpRequestCompleted(response);
    }
    return 0;
}
