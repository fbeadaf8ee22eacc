#include "table/table_host.h"

#include "platform/core/screen.h"

namespace table {

namespace {

TableHost& defaultHost() {
  static TableHost host;
  return host;
}

TableHost*& current() {
  static TableHost* host = nullptr;
  return host;
}

}  // namespace

int TableHost::screenWidth() const { return platform::screenSize().width(); }
int TableHost::screenHeight() const { return platform::screenSize().height(); }

TableHost& tableHost() { return current() != nullptr ? *current() : defaultHost(); }

void setTableHost(TableHost* host) { current() = host; }

ScopedTableHost::ScopedTableHost(TableHost& host) : previous_(current()) { setTableHost(&host); }

ScopedTableHost::~ScopedTableHost() { setTableHost(previous_); }

}  // namespace table
