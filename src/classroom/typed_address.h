// The address of a class view as a pupil types it from the projector, where
// the network hides the view from the pupils' search: a host name or an IPv4
// address, and the port the view shows, if typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TypedAddress {
    std::string host; // a host name, or an IPv4 address in dotted decimals
    std::optional<std::uint16_t> port; // one of the views' ports; none if not typed
    friend bool operator==(const TypedAddress&, const TypedAddress&) = default;
};

// Reads "host", "host:port", "host port" or "host port 38641" (the view's own
// line, with its word for port in whatever language); nothing for a host that
// is neither a valid name nor an IPv4 address, or a port no view takes.
std::optional<TypedAddress> parseTypedAddress(std::string_view text);
