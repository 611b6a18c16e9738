/*
 * Turns the four message kinds into their fixed-layout bytes and back, and decides which parsed
 * messages each side takes. Encoding picks an encodeOne overload by the variant's type; each
 * writes the header through Writer, then its fields big-endian. Decoding runs parseMessage, which
 * settles size, header and kind before a Reader walks the fields and a reader for that kind checks
 * their ranges. viewReceives and pupilReceives sit on top of parseMessage and count each refusal
 * once in the caller's MessageDrops.
 */
#include "classroom/class_message.h"

#include "app/runtime/isotope_table.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

// Each length is the header plus the kind's fields in the order the encoders write them: a query
// is 6 + 4 = 10 bytes, an answer 12, a confirmation 6 + 8 + 1 + 2 = 17, and a result 6 + 4 + 8 + 1
// + 4 + 8 + 2 + 4 + 4 = 41.
constexpr std::size_t QueryLength = ClassMessageHeaderLength + 4;
constexpr std::size_t AnswerLength = ClassMessageHeaderLength + 4 + 2;
constexpr std::size_t ResultLength = ClassMessageHeaderLength + 4 + 8 + 1 + 4 + 8 + 2 + 4 + 4;
constexpr std::size_t ConfirmationLength = ClassMessageHeaderLength + 8 + 1 + 2;
// Ties the result's layout to the largest length, so a field added to the result without raising
// ClassMessageMaxLength stops the build.
static_assert(ResultLength == ClassMessageMaxLength);

// A query for any view carries four zero bytes where the code would stand.
constexpr std::array<char, ClassCodeLength> NoCode{};

// The longest run a pupil can close is 200 intervals, and a fit needs two.
constexpr std::int16_t FewestIntervals = 2;
constexpr std::int16_t MostIntervals = 200;

// How far a half-life or its ± may stray from the isotope's own half-life, as
// a factor either way: a run of the isotope that ends in a fit at all gives a
// half-life well within it, and the class's picture has room for no more.
constexpr float HalfLifeFactor = 8;

// A run starts with 10000 nuclei, so no fitted initial rate comes near this.
constexpr float LargestFitA = 1e5F;

// A kind byte outside the enum, say 9, falls through the switch to nothing, which parseMessage
// reports as UnknownKind and messageLength as no length.
std::optional<std::size_t> lengthOfKind(std::uint8_t kind)
{
    switch (static_cast<ClassMessageKind>(kind)) {
    case ClassMessageKind::Query:
        return QueryLength;
    case ClassMessageKind::Answer:
        return AnswerLength;
    case ClassMessageKind::Result:
        return ResultLength;
    case ClassMessageKind::Confirmation:
        return ConfirmationLength;
    }
    return std::nullopt;
}

class Writer {
public:
    explicit Writer(ClassMessageKind kind)
    {
        m_bytes.assign(ClassMessageMagic.begin(), ClassMessageMagic.end());
        m_bytes.push_back(ClassMessageVersion);
        m_bytes.push_back(static_cast<std::uint8_t>(kind));
    }
    void unsignedInt(std::uint64_t value, int bytes)
    {
        // Writes the top byte first: unsignedInt(0x1234, 2) shifts by 8, then 0, and appends 0x12,
        // 0x34; bits above the given byte count are lost.
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
            m_bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    void letters(const std::array<char, ClassCodeLength>& letters)
    {
        for (char letter : letters)
            m_bytes.push_back(static_cast<std::uint8_t>(letter));
    }
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Reads fields in order from a message whose length has been checked.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) { }
    std::uint64_t unsignedInt(int bytes)
    {
        std::uint64_t value = 0;
        // The inverse of Writer::unsignedInt: each byte shifts the value left by 8, so 0x12, 0x34
        // read back as 0x1234. There is no bounds check, because parseMessage has already matched
        // the length to the kind.
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | m_bytes[m_at++];
        return value;
    }
    std::array<char, ClassCodeLength> letters()
    {
        std::array<char, ClassCodeLength> letters{};
        for (char& letter : letters)
            letter = static_cast<char>(m_bytes[m_at++]);
        return letters;
    }
    // Floating fields come back as their exact bits, so a NaN or an infinity arrives intact and is
    // refused by the range checks in isPlausibleResult, not by the reader.
    float single() { return std::bit_cast<float>(static_cast<std::uint32_t>(unsignedInt(4))); }
    double twice() { return std::bit_cast<double>(unsignedInt(8)); }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = ClassMessageHeaderLength;
};

std::vector<std::uint8_t> encodeOne(const ClassQuery& query)
{
    Writer out(ClassMessageKind::Query);
    // A query with no code writes the zero letters, which readQuery turns back into a query
    // without a code.
    out.letters(query.code ? query.code->letters : NoCode);
    return out.take();
}

std::vector<std::uint8_t> encodeOne(const ClassAnswer& answer)
{
    Writer out(ClassMessageKind::Answer);
    out.letters(answer.code.letters);
    out.unsignedInt(answer.port, 2);
    return out.take();
}

std::vector<std::uint8_t> encodeOne(const ClassResultMessage& result)
{
    Writer out(ClassMessageKind::Result);
    out.letters(result.code.letters);
    out.unsignedInt(result.id, 8);
    out.unsignedInt(result.isotope, 1);
    out.unsignedInt(std::bit_cast<std::uint32_t>(result.halfLife), 4);
    out.unsignedInt(std::bit_cast<std::uint64_t>(result.uncertainty), 8);
    out.unsignedInt(static_cast<std::uint16_t>(result.intervals), 2);
    out.unsignedInt(std::bit_cast<std::uint32_t>(result.fitA), 4);
    out.unsignedInt(std::bit_cast<std::uint32_t>(result.fitB), 4);
    return out.take();
}

std::vector<std::uint8_t> encodeOne(const ClassConfirmation& confirmation)
{
    Writer out(ClassMessageKind::Confirmation);
    out.unsignedInt(confirmation.id, 8);
    out.unsignedInt(static_cast<std::uint8_t>(confirmation.status), 1);
    out.unsignedInt(confirmation.number, 2);
    return out.take();
}

ParsedMessage readQuery(Reader& in)
{
    const auto letters = in.letters();
    if (letters == NoCode)
        return ClassQuery{};
    if (!isClassCode(letters))
        return MessageDrop::BadField;
    return ClassQuery{ClassCode{letters}};
}

ParsedMessage readAnswer(Reader& in)
{
    const auto letters = in.letters();
    const auto port = static_cast<std::uint16_t>(in.unsignedInt(2));
    // Ports are taken only from ClassResultsFirstPort up to, but not including,
    // ClassResultsFirstPort + ClassResultsPortCount, that is 38641 through 38656.
    if (!isClassCode(letters) || port < ClassResultsFirstPort
        || port >= ClassResultsFirstPort + ClassResultsPortCount)
        return MessageDrop::BadField;
    return ClassAnswer{ClassCode{letters}, port};
}

ParsedMessage readResult(Reader& in)
{
    const auto letters = in.letters();
    ClassResultMessage result;
    result.id = in.unsignedInt(8);
    result.isotope = static_cast<std::uint8_t>(in.unsignedInt(1));
    result.halfLife = in.single();
    result.uncertainty = in.twice();
    // The two bytes are read back as signed, so 0xFFFF becomes -1 and fails the intervals range in
    // isPlausibleResult.
    result.intervals = static_cast<std::int16_t>(in.unsignedInt(2));
    result.fitA = in.single();
    result.fitB = in.single();
    // An id of 0 is refused, as is any result whose numbers fail isPlausibleResult; the code is
    // stored only once every check has passed.
    if (!isClassCode(letters) || result.id == 0 || !isPlausibleResult(result))
        return MessageDrop::BadField;
    result.code = ClassCode{letters};
    return result;
}

ParsedMessage readConfirmation(Reader& in)
{
    ClassConfirmation confirmation;
    confirmation.id = in.unsignedInt(8);
    const auto status = in.unsignedInt(1);
    confirmation.number = static_cast<std::uint16_t>(in.unsignedInt(2));
    if (confirmation.id == 0 || status > static_cast<std::uint8_t>(ConfirmationStatus::TooMany))
        return MessageDrop::BadField;
    confirmation.status = static_cast<ConfirmationStatus>(status);
    const bool numbered = confirmation.status == ConfirmationStatus::Numbered
        || confirmation.status == ConfirmationStatus::AlreadyHeld;
    // Numbered and AlreadyHeld replies must carry a number from 1 to ClassRoundCapacity, and the
    // other statuses must carry 0: RoundFull with number 7, or Numbered with 0, is BadField.
    const bool numberFits = numbered
        ? confirmation.number >= 1 && confirmation.number <= ClassRoundCapacity
        : confirmation.number == 0;
    if (!numberFits)
        return MessageDrop::BadField;
    return confirmation;
}

} // namespace

std::vector<std::uint8_t> encodeMessage(const ClassMessage& message)
{
    return std::visit([](const auto& one) { return encodeOne(one); }, message);
}

std::optional<std::size_t> messageLength(std::span<const std::uint8_t> header)
{
    if (header.size() < ClassMessageHeaderLength
        || !std::equal(ClassMessageMagic.begin(), ClassMessageMagic.end(), header.begin())
        || header[4] != ClassMessageVersion)
        return std::nullopt;
    return lengthOfKind(header[5]);
}

ParsedMessage parseMessage(std::span<const std::uint8_t> bytes)
{
    // The checks run from broadest to narrowest, and the first one that fails names the drop.
    // Forty-two bytes are Oversized before the magic is looked at, and a confirmation header
    // followed by only 5 of its 11 field bytes is Truncated.
    if (bytes.size() > ClassMessageMaxLength)
        return MessageDrop::Oversized;
    if (bytes.size() < ClassMessageHeaderLength)
        return MessageDrop::Truncated;
    if (!std::equal(ClassMessageMagic.begin(), ClassMessageMagic.end(), bytes.begin()))
        return MessageDrop::NotOurs;
    if (bytes[4] != ClassMessageVersion)
        return MessageDrop::WrongVersion;
    const auto length = lengthOfKind(bytes[5]);
    if (!length)
        return MessageDrop::UnknownKind;
    if (bytes.size() < *length)
        return MessageDrop::Truncated;
    if (bytes.size() > *length)
        return MessageDrop::TrailingBytes;
    Reader in(bytes);
    switch (static_cast<ClassMessageKind>(bytes[5])) {
    case ClassMessageKind::Query:
        return readQuery(in);
    case ClassMessageKind::Answer:
        return readAnswer(in);
    case ClassMessageKind::Result:
        return readResult(in);
    case ClassMessageKind::Confirmation:
        // lengthOfKind has already refused every other kind byte, so leaving the switch means a
        // confirmation.
        break;
    }
    return readConfirmation(in);
}

bool isPlausibleResult(const ClassResultMessage& result)
{
    if (result.isotope >= IsotopeTable.size())
        return false;
    const float own = IsotopeTable[result.isotope].HalfLife;
    const auto within = [](double value, double low, double high) {
        return std::isfinite(value) && value >= low && value <= high;
    };
    // For an isotope of 100 s, the half-life must lie between 12.5 and 800 s, the ± between 0 and
    // 800 s, the intervals between 2 and 200, and FitA above 0 and at most 1e5. A value that is
    // not finite fails every range.
    if (!within(result.halfLife, own / HalfLifeFactor, own * HalfLifeFactor)
        || !within(result.uncertainty, 0, own * HalfLifeFactor)
        || !within(result.intervals, FewestIntervals, MostIntervals)
        || !within(result.fitA, 0, LargestFitA) || result.fitA == 0 || !std::isfinite(result.fitB))
        return false;
    // The half-life is -ln 2 / FitB rounded to a float; anything further off
    // was not made by a fit.
    const double fromSlope = -std::numbers::ln2 / result.fitB;
    // The match is relative: for a 100 s half-life, -ln 2 / FitB must come within 0.0001 s of it.
    // A FitB of about -0.00693147 passes; one of -0.007 gives 99.02 s and fails.
    return std::abs(fromSlope - result.halfLife) <= 1e-6 * result.halfLife;
}

std::uint64_t MessageDrops::total() const
{
    return std::accumulate(m_counts.begin(), m_counts.end(), std::uint64_t{0});
}

std::optional<ClassMessage> viewReceives(
    std::span<const std::uint8_t> bytes, const ClassCode& own, MessageDrops& drops)
{
    const ParsedMessage parsed = parseMessage(bytes);
    // Counts the reason and returns nothing, so each refusal below is counted exactly once.
    const auto drop = [&drops](MessageDrop reason) -> std::optional<ClassMessage> {
        drops.count(reason);
        return std::nullopt;
    };
    if (const auto* reason = std::get_if<MessageDrop>(&parsed))
        return drop(*reason);
    const auto& message = std::get<ClassMessage>(parsed);
    if (const auto* query = std::get_if<ClassQuery>(&message))
        return !query->code || *query->code == own ? message : drop(MessageDrop::WrongCode);
    if (const auto* result = std::get_if<ClassResultMessage>(&message))
        return result->code == own ? message : drop(MessageDrop::WrongCode);
    return drop(MessageDrop::UnexpectedKind);
}

std::optional<ClassMessage> pupilReceives(std::span<const std::uint8_t> bytes, MessageDrops& drops)
{
    const ParsedMessage parsed = parseMessage(bytes);
    if (const auto* reason = std::get_if<MessageDrop>(&parsed)) {
        drops.count(*reason);
        return std::nullopt;
    }
    const auto& message = std::get<ClassMessage>(parsed);
    // A pupil's program takes answers and confirmations without comparing any code; queries and
    // results are counted as UnexpectedKind.
    if (std::holds_alternative<ClassAnswer>(message)
        || std::holds_alternative<ClassConfirmation>(message))
        return message;
    drops.count(MessageDrop::UnexpectedKind);
    return std::nullopt;
}
