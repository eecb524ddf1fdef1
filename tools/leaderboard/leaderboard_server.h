// A stand-in for the leaderboard service, on the loopback address, for tests and for trying the boards.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace velmarin {

// It serves from threads of its own for as long as it exists, and keeps its boards in memory. It shares no
// code with the game's client, so that a mistake in one is not hidden by the other.
class LeaderboardServer {
 public:
  enum class Board { Trees, Tower, Version };

  struct Entry {
    std::string name;
    int score = 0;
    int seconds = 0;
    std::string text;
  };

  // Port 0 takes any that is free.
  explicit LeaderboardServer(int port = 0);
  LeaderboardServer(const LeaderboardServer&) = delete;
  LeaderboardServer& operator=(const LeaderboardServer&) = delete;
  ~LeaderboardServer();

  // False when the port was taken.
  bool IsListening() const;
  // The build settings that point the game here, by name.
  std::map<std::string, std::string> Settings() const;

  // As an add request does: one name keeps its best score and its latest text.
  void Add(Board board, const Entry& entry);
  // 0 for a name that is not on the board.
  int ScoreOf(Board board, const std::string& name) const;
  int RequestCount() const;

 private:
  class Service;

  std::unique_ptr<Service> service_;
};

}  // namespace velmarin
