// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cups_printing/cups_job_queue.h"

#include "cups_printing/cups_destination.h"

// One worker thread takes jobs from the front of a deque and sends them through destination_,
// while submit adds at the back; mutex_ guards the deque and closing_.
CupsJobQueue::CupsJobQueue(std::unique_ptr<CupsDestination> destination)
    : destination_(std::move(destination)), thread_([this] { run(); })
{
}

CupsJobQueue::~CupsJobQueue()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void CupsJobQueue::submit(QByteArray pdf, CupsJobOptions options)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(pdf), std::move(options)});
    }
    changed_.notify_all();
}

void CupsJobQueue::run()
{
    // libcups keeps a connection to the spooler for each thread.
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        // Reached with no jobs only when closing, so jobs still queued at destruction are sent
        // before the thread ends.
        if (jobs_.empty())
            return;
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked during the slow hand-over, so submit need not wait for the spooler.
        lock.unlock();
        static_cast<void>(destination_->submit(job.pdf, job.options));
        lock.lock();
    }
}
