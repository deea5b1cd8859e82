#pragma once
// How an engine job ended, from the mildest to the gravest. A run keeps the gravest end of its
// jobs, which a run with nobody at the screen turns into its exit status; the author at the
// screen learns the same from the engine's messages.

enum class JobEnd {
    made,       // the whole output was written
    incomplete, // the output was written without some of its files: missing ones, newer or protected pages
    cancelled,  // the author stopped the job: a save dialog or a form cancelled, No to going on
    refused,    // the job never started: no list, nothing to make, or a kind or a program the engine lacks
    failed,     // the output, or a part of it, could not be written, or the exam program not started
};
