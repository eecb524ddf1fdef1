/*
 * Answers leaderboard requests over HTTP from boards held in memory, one list of entries for each
 * board. A matching request runs a handler that AddRoutes built for its board, under the lock that
 * Add and ScoreOf also take, and most replies are that list as text rows or as JSON. AddTo is the
 * one place that changes a list, for requests and direct calls alike, and it leaves the list
 * sorted, which gives both formats their ranking. The routes must stand before the listening
 * thread starts.
 */
#include "leaderboard/leaderboard_server.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace velmarin {
namespace {

using Entry = LeaderboardServer::Entry;
using Entries = std::vector<Entry>;

constexpr const char* kHost = "127.0.0.1";
// In the order of Board. A board's codes are its name with "-write" and with "-read".
constexpr std::array<std::string_view, 3> kBoardNames{"tree", "tower", "version"};
constexpr std::size_t kMostEntries = 1000;
// The game reads no entry's date, so the stand-in keeps none.
constexpr const char* kDate = "2026-03-02T09:00:00";

// Turns each byte that is not a letter or digit into % and two hex digits, so "a|b" becomes
// "a%7Cb" and no name can break a row at "|" or a newline. The byte is unsigned because
// std::isalnum must not be given a negative char.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    escaped +=
        std::isalnum(byte) != 0 ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

std::string AsPipe(const Entries& entries) {
  std::string reply;
  for (std::size_t place = 0; const Entry& entry : entries) {
    reply += fmt::format("{}|{}|{}|{}|{}|{}\n", Escaped(entry.name), entry.score, entry.seconds,
                         Escaped(entry.text), kDate, place++);
  }
  return reply;
}

std::string AsJson(const Entries& entries) {
  nlohmann::json listed;
  for (const Entry& entry : entries) {
    listed.push_back({{"name", Escaped(entry.name)},
                      {"score", std::to_string(entry.score)},
                      {"seconds", std::to_string(entry.seconds)},
                      {"text", Escaped(entry.text)},
                      {"date", kDate}});
  }
  nlohmann::json reply;
  nlohmann::json& board = reply["dreamlo"]["leaderboard"];
  // The shape depends on the count: with no entry "leaderboard" stays null, a single one is a bare
  // object, and two or more make an array.
  if (!entries.empty()) board["entry"] = entries.size() == 1 ? listed[0] : listed;
  return reply.dump();
}

void AddTo(Entries& entries, const Entry& entry) {
  const auto known = std::ranges::find(entries, entry.name, &Entry::name);
  if (known == entries.end()) {
    entries.push_back(entry);
  } else {
    known->score = std::max(known->score, entry.score);
    known->text = entry.text;
  }
  std::ranges::stable_sort(entries, std::greater(), &Entry::score);
  // One call adds at most one entry, so one removal is enough. The stable sort puts a newcomer
  // behind older entries of the same score, so on a full board a newcomer that only ties the
  // lowest is the one dropped.
  if (entries.size() > kMostEntries) entries.pop_back();
}

}  // namespace

// Members are destroyed from the last to the first: once the destructor has called stop, listener_
// is joined while http_ and the boards that its handlers refer to still exist. Keep that order
// when adding members.
class LeaderboardServer::Service {
 public:
  explicit Service(int wantedPort) {
    for (std::size_t i = 0; i < boards.size(); ++i) AddRoutes(kBoardNames[i], boards[i]);
    http_.set_pre_routing_handler([this](const auto&, auto&) {
      ++requestCount;
      return httplib::Server::HandlerResponse::Unhandled;
    });
    // An idle connection that was kept open would hold up the stop.
    http_.set_keep_alive_max_count(1);
    // The library's default would let two servers share one port.
    http_.set_socket_options([](int socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    port = wantedPort == 0                         ? http_.bind_to_any_port(kHost)
           : http_.bind_to_port(kHost, wantedPort) ? wantedPort
                                                   : -1;
    if (port < 0) return;
    listener_ = std::jthread([this] { http_.listen_after_bind(); });
    // A server that has not begun to run would not hear a stop.
    while (!http_.is_running()) std::this_thread::yield();
  }
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  ~Service() { http_.stop(); }

  int port = -1;
  std::atomic<int> requestCount = 0;
  std::mutex boardsLock;
  std::array<Entries, kBoardNames.size()> boards;

 private:
  template <class Answer>
  void Route(const std::string& pattern, Answer answer) {
    http_.Get(pattern, [this, answer](const httplib::Request& request, httplib::Response& response) {
      // Held until the answer is built, since requests run on several threads and a sort may move
      // entries while another request reads them.
      const std::scoped_lock lock(boardsLock);
      response.set_content(answer(request.matches), "text/plain; charset=utf-8");
    });
  }

  void AddRoutes(std::string_view name, Entries& entries) {
    Route(fmt::format("/lb/{}-read/(pipe|json)", name), [&entries](const httplib::Match& path) {
      return path[1] == "json" ? AsJson(entries) : AsPipe(entries);
    });
    Route(fmt::format("/lb/{}-read/pipe-get/(.+)", name), [&entries](const httplib::Match& path) {
      const auto found = std::ranges::find(entries, path.str(1), &Entry::name);
      return found == entries.end() ? "" : AsPipe({*found});
    });
    // The doubled braces come out of fmt::format as single ones, as the regex needs them. The
    // first group may be empty, which gives the plain "OK" reply.
    Route(fmt::format(R"(/lb/{}-write/add(|-pipe|-json)/([^/]+)/(-?\d{{1,10}})/(\d{{1,9}})/(.*))", name),
          [&entries](const httplib::Match& path) {
            AddTo(entries, {path[2], std::stoi(path[3]), std::stoi(path[4]), path[5]});
            return path[1] == "-json" ? AsJson(entries) : path[1] == "-pipe" ? AsPipe(entries) : "OK";
          });
  }

  httplib::Server http_;
  std::jthread listener_;
};

LeaderboardServer::LeaderboardServer(int port) : service_(std::make_unique<Service>(port)) {}
LeaderboardServer::~LeaderboardServer() = default;

bool LeaderboardServer::IsListening() const { return service_->port > 0; }

std::map<std::string, std::string> LeaderboardServer::Settings() const {
  // Each code must fit a path from AddRoutes: the address with "tree-read" and "/pipe" after it
  // reaches the first route.
  return {{"leaderboard_url", fmt::format("http://{}:{}/lb/", kHost, service_->port)},
          {"tree_write_code", "tree-write"},
          {"tree_read_code", "tree-read"},
          {"tower_write_code", "tower-write"},
          {"tower_read_code", "tower-read"},
          {"version_read_code", "version-read"}};
}

void LeaderboardServer::Add(Board board, const Entry& entry) {
  const std::scoped_lock lock(service_->boardsLock);
  AddTo(service_->boards.at(static_cast<std::size_t>(board)), entry);
}

int LeaderboardServer::ScoreOf(Board board, const std::string& name) const {
  const std::scoped_lock lock(service_->boardsLock);
  const Entries& entries = service_->boards.at(static_cast<std::size_t>(board));
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? 0 : found->score;
}

int LeaderboardServer::RequestCount() const { return service_->requestCount; }

}  // namespace velmarin
