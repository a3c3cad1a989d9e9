#pragma once

#include "driver/driver.hpp"

/// The text protocol of `playtest`: a command a line in, a JSON object a line out. See docs/playtest.md.
class Protocol {
public:
    explicit Protocol(Driver& played) : driver(played) {}

    /// Never throws: a bad command is answered with "ok": false, and changes nothing.
    std::string Answer(std::string_view line);
    bool HasQuit() const { return quit; }

private:
    Driver& driver;
    bool quit = false;
};
