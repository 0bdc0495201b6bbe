// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

// How an error leaves the core: as a value, never thrown, since the core is
// built without exceptions for the browser too. A step that fails gives the
// text for the error box, and whoever runs the step stops there, as a
// handler stops at its failing step.
class [[nodiscard]] Outcome {
public:
    Outcome() = default;
    // detail: what a reader of the error box may look up, such as why a
    // library could not be loaded; the box's text stays the message.
    static Outcome failure(std::string message, std::string detail = {})
    {
        return Outcome(std::move(message), std::move(detail));
    }

    bool ok() const { return !message_; }
    explicit operator bool() const { return ok(); }
    // The error box's text; empty when the step went well.
    const std::string &message() const
    {
        static const std::string none;
        return message_ ? *message_ : none;
    }
    const std::string &detail() const { return detail_; }

private:
    Outcome(std::string message, std::string detail) : message_(std::move(message)), detail_(std::move(detail)) {}
    std::optional<std::string> message_;
    std::string detail_;
};

// A value, or the outcome of the step that failed to give it.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Outcome failure) : value_(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(value_); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return std::get<T>(value_); }
    const T &operator*() const { return value(); }
    const T *operator->() const { return &value(); }
    Outcome outcome() const { return ok() ? Outcome() : std::get<Outcome>(value_); }

private:
    std::variant<T, Outcome> value_;
};
