// The messages between a pupil's program and a class view, and the one parser
// every byte from the network goes through.
//
// The format is binary with a fixed layout per kind: a six-byte header (the
// four bytes "KVXC", the version, the kind), then the kind's fields at fixed
// places, integers and IEEE 754 numbers big-endian. We chose it over a line of
// text because each kind then has exactly one length, known before a byte is
// read, so a stream is cut into messages without searching for an end and
// anything longer or shorter is refused by its size alone; and a number is its
// exact bits, never text that a locale or a "nan" or "1e999" could bend. The
// largest message is 41 bytes.
#pragma once

#include "classroom/class_code.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

inline constexpr std::array<std::uint8_t, 4> ClassMessageMagic{'K', 'V', 'X', 'C'};
inline constexpr std::uint8_t ClassMessageVersion = 1;
inline constexpr std::size_t ClassMessageHeaderLength = 6;
inline constexpr std::size_t ClassMessageMaxLength = 41;

// A view numbers the results of a round 1, 2, ... and holds at most this many.
inline constexpr std::uint16_t ClassRoundCapacity = 500;

// The TCP ports a view listens on for results: the first free one of these, so
// that a few views can share one machine.
inline constexpr std::uint16_t ClassResultsFirstPort = 38641;
inline constexpr std::uint16_t ClassResultsPortCount = 16;

// Pupils ask for views by UDP: to this multicast group and port on every
// interface that multicasts, and to 127.0.0.1 on each of the views' ports for
// views on the same machine. A view answers on the port it takes results on.
inline constexpr std::uint32_t ClassDiscoveryGroup = 0xefff5629; // 239.255.86.41
inline constexpr std::uint16_t ClassDiscoveryPort = 38640;

enum class ClassMessageKind : std::uint8_t { Query = 1, Answer = 2, Result = 3, Confirmation = 4 };

// A pupil's program asking which views are there; with a code, only that view answers.
struct ClassQuery {
    std::optional<ClassCode> code;
    friend bool operator==(const ClassQuery&, const ClassQuery&) = default;
};

// A view's answer to a query: its code, and the TCP port that takes results.
struct ClassAnswer {
    ClassCode code;
    std::uint16_t port = 0;
    friend bool operator==(const ClassAnswer&, const ClassAnswer&) = default;
};

// One pupil's fitted half-life, sent to the view of the given code. The id is
// random, drawn once a run, so a retry of the same result counts once; there
// is no name in it. The numbers keep the widths the fit holds them in.
struct ClassResultMessage {
    ClassCode code;
    std::uint64_t id = 0;
    std::uint8_t isotope = 0; // row of the isotope table
    float halfLife = 0; // s
    double uncertainty = 0; // s, the ± shown beside the half-life
    std::int16_t intervals = 0; // closed counting intervals the fit used
    float fitA = 0; // counts/s
    float fitB = 0; // 1/s
    friend bool operator==(const ClassResultMessage&, const ClassResultMessage&) = default;
};

enum class ConfirmationStatus : std::uint8_t {
    Numbered = 0, // a new result, given its number
    AlreadyHeld = 1, // the view holds this id already, under its number
    RoundFull = 2,
    TooMany = 3, // the sender's address has sent too much this minute
};

// A view's reply to a result: its number, or why it was refused (number 0).
// A result for another class gets no reply: its view has closed.
struct ClassConfirmation {
    std::uint64_t id = 0;
    ConfirmationStatus status = ConfirmationStatus::Numbered;
    std::uint16_t number = 0;
    friend bool operator==(const ClassConfirmation&, const ClassConfirmation&) = default;
};

using ClassMessage = std::variant<ClassQuery, ClassAnswer, ClassResultMessage, ClassConfirmation>;

// Why bytes were not taken as a message.
enum class MessageDrop : std::uint8_t {
    Truncated, // shorter than its kind's length
    Oversized, // longer than any message
    TrailingBytes, // a message followed by more bytes
    NotOurs, // does not begin with the magic bytes
    WrongVersion,
    UnknownKind,
    BadField, // a field out of its range, or a number not finite
    WrongCode, // well formed, but for another class
    UnexpectedKind, // a kind the receiver never takes (an answer at a view)
};
inline constexpr std::size_t MessageDropKinds = 9;

// A parsed message, or the reason it was dropped.
using ParsedMessage = std::variant<ClassMessage, MessageDrop>;

std::vector<std::uint8_t> encodeMessage(const ClassMessage& message);

// The length of a message whose first ClassMessageHeaderLength bytes these are,
// so a stream reader knows how much to wait for; nothing if the header is not
// one of ours (parseMessage then tells why).
std::optional<std::size_t> messageLength(std::span<const std::uint8_t> header);

// Reads exactly one message from bytes, checking every field.
ParsedMessage parseMessage(std::span<const std::uint8_t> bytes);

// Whether a result could have come from a fit of a run of its isotope: every
// number finite and in the isotope's range, the half-life the one FitB gives.
bool isPlausibleResult(const ClassResultMessage& result);

// How many messages were dropped, by reason.
class MessageDrops {
public:
    void count(MessageDrop reason) { ++m_counts[static_cast<std::size_t>(reason)]; }
    std::uint64_t of(MessageDrop reason) const
    {
        return m_counts[static_cast<std::size_t>(reason)];
    }
    std::uint64_t total() const;

private:
    std::array<std::uint64_t, MessageDropKinds> m_counts{};
};

// What a view takes from one datagram or stream frame: a query for any view or
// for this one, or a result for this class. Anything else is counted and
// dropped, a message for another class as WrongCode.
std::optional<ClassMessage> viewReceives(
    std::span<const std::uint8_t> bytes, const ClassCode& own, MessageDrops& drops);

// What a pupil's program takes: a view's answer or a confirmation.
std::optional<ClassMessage> pupilReceives(std::span<const std::uint8_t> bytes, MessageDrops& drops);
