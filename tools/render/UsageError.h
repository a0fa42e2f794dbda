#pragma once

#include <stdexcept>

/** A mistake in what the user asked for. The renderer reports it as one line
    and exits with status 2, before anything is written.
*/
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
