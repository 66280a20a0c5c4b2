// A login reply at the reply cap, made of the shortest mails (a million fit): the part read on
// the HTTP worker, and the part left to the frame thread, whose counter frames gives it in
// frames of 1/60 s (16.7 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_setup.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/http_client.h"
#include "engine/platform/http_curl_transport.h"
#include "engine/platform/http_scripted_transport.h"
#include "game/app/game_application.h"
#include "game/core/data_base.h"
#include "game/online/server_connection.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60;

// A reply just under the cap: a login date and as many mails as fit.
std::string replyAtTheCap() {
    const std::string head = R"({"login-date": "2019-08-01 18:00:00", "mail-data": [)";
    const std::string mail = R"({"data":"D-1"})";
    const size_t room = engine::CurlHttpTransport::kMaxReplyBytes - head.size() - 2;
    std::string body = head;
    body.reserve(engine::CurlHttpTransport::kMaxReplyBytes);
    for (size_t n = 0; (n + 1) * (mail.size() + 1) <= room; ++n) {
        body += n == 0 ? "" : ",";
        body += mail;
    }
    return body + "]}";
}

// The game's data folder on the built sample content, without a scene.
class Game {
  public:
    Game() {
        root_ = bench::makeTempDir("crownband_reply_bench");
        auto& files = engine::FileUtils::instance();
        files.setAssetRoot(CROWNBAND_TEST_ASSETS);
        files.setSearchPaths({"image"});
        files.setWritablePath(root_ + "/");
        app_ = std::make_unique<game::GameApplication>();
        game::DataBase::init();
    }
    ~Game() {
        app_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    game::ServerConnection& connection() { return *app_->server_connection; }
    game::STRUCT_CONST_GAME_SET& account() { return app_->const_game_set; }

    static void emptyMail() {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        if (game::DataBase::openGlobalDb(&db) != 1 ||
            game::DataBase::execGlobalSql(&db, "DELETE FROM table_mail") != 1) {
            bench::setUpFailed("the global database cannot be emptied");
        }
        game::DataBase::closeGlobalDb(&db, &stmt);
    }

  private:
    std::string root_;
    std::unique_ptr<game::GameApplication> app_;
};

engine::HttpResponse succeeded(std::string body) {
    engine::HttpResponse response;
    response.succeeded = true;
    response.status = 200;
    response.body = std::move(body);
    return response;
}

void BM_LoginReplyAtTheCapOnTheWorker(benchmark::State& state) {
    const std::string body = replyAtTheCap();
    for (auto _ : state) {
        engine::HttpResponse response = succeeded(body);
        game::ServerConnection::prepareLoginReply(response);
        benchmark::DoNotOptimize(response.prepared);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_LoginReplyAtTheCapOnTheWorker)->Unit(benchmark::kMillisecond);

// What the frame thread runs when the reply is delivered: the completion with what the worker
// read (the bounded mails stored in one transaction, the saved file scrambled, the mail list
// reloaded) and the reply freed. The login check goes through the game's HTTP client; the
// worker's share runs untimed. Each run starts from an empty mail table and a login date
// that the reply changes.
void BM_LoginReplyAtTheCapOnTheFrameThread(benchmark::State& state) {
    Game folder;
    const std::string body = replyAtTheCap();
    auto& client = engine::httpClient();
    auto scripted = std::make_unique<engine::ScriptedHttpTransport>();
    engine::ScriptedHttpTransport* transport = scripted.get();
    client.setTransport(std::move(scripted));
    std::vector<std::function<void()>> frameTasks;
    client.setPoster([&](std::function<void()> task) { frameTasks.push_back(std::move(task)); });
    double frameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Game::emptyMail();
        folder.account().last_login_date = "2019-07-31";
        folder.connection().checkLoginAndMailHttpRequest();
        // The worker's part, on a thread of its own as the transport's: its allocator's work
        // (a parse tree of a million objects freed) stays off the frame thread.
        std::thread([&] { transport->answer(succeeded(body)); }).join();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (auto& task : frameTasks) {
            task();
        }
        frameTasks.clear();
        frameSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (folder.account().mail_list.size() != game::ServerConnection::kMaxMailsPerReply) {
        state.SkipWithError("the reply's mails were not stored");
    }
    client.setTransport(nullptr);
    client.setPoster(nullptr);
    state.counters["frames"] =
        benchmark::Counter(frameSeconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
}
// Each run parses 16 MiB untimed first: a fixed count keeps the whole run short.
BENCHMARK(BM_LoginReplyAtTheCapOnTheFrameThread)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
