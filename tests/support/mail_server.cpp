/*
 * Starts the Python mail server as a child process and reads its output through a pipe. The
 * constructor takes the port from the first line, and what follows stays in the pipe for
 * WhatItGot.
 */
#include "support/mail_server.h"

#include <stdexcept>

#include <fmt/core.h>

namespace velmarin {

MailServer::MailServer(std::string_view mode, std::string_view stall) {
  const std::string command = fmt::format("/usr/bin/python3 '{}' '{}' {} {}", MAIL_SERVER_SCRIPT,
                                          folder_.Path().string(), mode, stall);
  process_.reset(popen(command.c_str(), "r"));
  if (process_) port_ = ReadUpTo('\n');
  // popen succeeds even when the shell cannot run the command, so an empty first line is the sign
  // of either failure.
  if (port_.empty()) throw std::runtime_error("the mail server needs python3-aiosmtpd and openssl");
}

std::map<std::string, std::string> MailServer::Settings() const {
  return {{"smtp_host", "127.0.0.1"},
          {"smtp_port", port_},
          {"smtp_ca_file", folder_.Path() / "server.pem"},
          {"mail_from", "game@example.org"},
          {"mail_password", "secret"},
          {"mail_to", "makers@example.org"}};
}

std::string MailServer::ReadUpTo(int last) {
  std::string text;
  // An int keeps EOF apart from a byte of 0xFF.
  for (int next = 0; (next = std::fgetc(process_.get())) != last && next != EOF;) {
    text += static_cast<char>(next);
  }
  return text;
}

}  // namespace velmarin
