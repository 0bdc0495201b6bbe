// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cups_printing/cups_job_options.h"

#include <QByteArray>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class CupsDestination;

// Jobs handed to CUPS in order on a thread of their own, so that the next
// sheet is drawn while the spooler takes the last: each job costs a few
// requests to the spooler, about as long as drawing its sheet.
class CupsJobQueue {
public:
    explicit CupsJobQueue(std::unique_ptr<CupsDestination> destination);
    // Returns once every job has been handed over.
    ~CupsJobQueue();
    CupsJobQueue(const CupsJobQueue &) = delete;
    CupsJobQueue &operator=(const CupsJobQueue &) = delete;

    // Returns at once. What CUPS makes of the job is not looked at.
    void submit(QByteArray pdf, CupsJobOptions options);

private:
    struct Job {
        QByteArray pdf;
        CupsJobOptions options;
    };
    void run();

    std::unique_ptr<CupsDestination> destination_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool closing_ = false;
    // Last, so that it starts when everything it reads is made.
    std::thread thread_;
};
