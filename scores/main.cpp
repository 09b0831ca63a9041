// zindrel-scores: the highscore server the game's TEST_HIGHSCORE lands on. HTTP is cpp-httplib's,
// the storage Qt Sql's (SQLite or PostgreSQL); everything the server answers is ScoresService's.
#include <httplib.h>
#include <signal.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "scores/score_store.h"
#include "scores/scores_service.h"

namespace {

const char* const kUsage =
    "Usage: zindrel-scores [OPTION]...\n"
    "The highscore server of the game Zindrel: it stores the results the game submits with\n"
    "TEST_HIGHSCORE and shows the best of them as a web page (/) and as JSON (/scores.json).\n"
    "\n"
    "  --database DATABASE  sqlite:PATH (created on first start; the default is\n"
    "                       sqlite:zindrel-scores.sqlite in the working folder) or a\n"
    "                       postgresql://USER:PASSWORD@HOST:PORT/NAME address\n"
    "  --listen ADDRESS:PORT  where to take requests (default 127.0.0.1:8077; port 0 picks a\n"
    "                       free one, printed at start)\n"
    "  --limit N            submissions per client address and minute (default 20; 0: none)\n"
    "  --behind-proxy       take the client's address from X-Forwarded-For when the request\n"
    "                       comes from the local machine (a reverse proxy)\n"
    "  --threads N          requests handled at once (default 8)\n"
    "  --help               show this help and end\n"
    "  --version            show the version and end\n";

long long NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int Fail(const std::string& text) {
    std::cerr << "zindrel-scores: " << text << "\n";
    return 2;
}

std::string ClientAddress(const httplib::Request& request, bool behindProxy) {
    std::string address = request.remote_addr;
    if (behindProxy && (address == "127.0.0.1" || address == "::1") &&
        request.has_header("X-Forwarded-For")) {
        // The proxy appends the address it saw last; earlier entries are the client's to forge.
        std::string forwarded = request.get_header_value("X-Forwarded-For");
        const std::size_t comma = forwarded.rfind(',');
        if (comma != std::string::npos) forwarded = forwarded.substr(comma + 1);
        const std::size_t first = forwarded.find_first_not_of(' ');
        if (first != std::string::npos) address = forwarded.substr(first);
    }
    return address;
}

}  // namespace

int main(int argc, char** argv) {
    std::string database = "sqlite:zindrel-scores.sqlite";
    std::string listen = "127.0.0.1:8077";
    ScoresLimits limits;
    bool behindProxy = false;
    int threads = 8;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string number;
        if (option == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (option == "--version") {
            std::cout << "zindrel-scores 1.21\n";
            return 0;
        } else if (option == "--database") {
            if (!value(database)) return Fail("--database needs a value");
        } else if (option == "--listen") {
            if (!value(listen)) return Fail("--listen needs a value");
        } else if (option == "--limit" || option == "--threads") {
            if (!value(number) || number.empty() ||
                number.find_first_not_of("0123456789") != std::string::npos || number.size() > 6)
                return Fail(option + " needs a number");
            (option == "--limit" ? limits.submissionsPerMinute : threads) = std::stoi(number);
        } else if (option == "--behind-proxy") {
            behindProxy = true;
        } else {
            return Fail("unknown option " + option + " (see --help)");
        }
    }
    if (threads < 1) return Fail("--threads needs 1 or more");
    const std::size_t colon = listen.rfind(':');
    if (colon == std::string::npos || colon + 1 == listen.size() ||
        listen.find_first_not_of("0123456789", colon + 1) != std::string::npos ||
        listen.size() - colon > 6 || std::stoi(listen.substr(colon + 1)) > 65535)
        return Fail("--listen needs ADDRESS:PORT, for example 127.0.0.1:8077");
    std::string host = listen.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const int port = std::stoi(listen.substr(colon + 1));
    const auto address = ParseDatabaseAddress(database);
    if (!address) return Fail("--database needs sqlite:PATH or a postgresql:// address");

    // SIGTERM and SIGINT end the server in order; they are taken by a thread of their own.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    QCoreApplication application(argc, argv);  // Qt Sql finds its drivers through it
    std::string error;
    auto store = ScoreStore::Open(*address, error);
    if (!store) return Fail("the database cannot be opened: " + error);
    ScoresService service(*store, limits);

    httplib::Server server;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.set_keep_alive_max_count(100);
    server.set_tcp_nodelay(true);  // small answers go out at once, not after a delayed ACK
    server.set_payload_max_length(4096);
    auto answer = [&](const httplib::Request& request, httplib::Response& response) {
        const ScoresReply reply =
            service.Get(request.target, ClientAddress(request, behindProxy), NowMicros());
        response.status = reply.status;
        response.set_header("Content-Security-Policy", ScoresService::ContentSecurityPolicy());
        response.set_header("X-Content-Type-Options", "nosniff");
        response.set_header("Referrer-Policy", "no-referrer");
        response.set_header("Cache-Control", "no-store");
        response.set_content(reply.body, reply.contentType.c_str());
    };
    server.Get(".*", answer);
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response,
                                    std::exception_ptr) {
        response.status = 500;
        response.set_content("The server failed on this request.\n", "text/plain");
    });
    const int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    if (bound < 0) return Fail("cannot listen on " + listen);
    std::cout << "zindrel-scores: listening on http://"
              << (host.find(':') != std::string::npos ? "[" + host + "]" : host) << ":" << bound
              << "/ with " << (address->kind == DatabaseAddress::Kind::kSqlite ? "sqlite:" + address->path : std::string("PostgreSQL database ") + address->database)
              << std::endl;

    std::thread stopper([&] {
        int signalNumber = 0;
        sigwait(&stopSignals, &signalNumber);
        server.stop();
    });
    stopper.detach();
    server.listen_after_bind();
    return 0;
}
