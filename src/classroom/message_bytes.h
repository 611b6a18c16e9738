// A message's bytes as Qt's sockets carry them, and back.
#pragma once

#include "classroom/class_message.h"

#include <QByteArray>

inline QByteArray messageBytes(const ClassMessage& message)
{
    const auto bytes = encodeMessage(message);
    return QByteArray(
        reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

inline std::span<const std::uint8_t> byteSpan(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
        static_cast<std::size_t>(bytes.size())};
}
