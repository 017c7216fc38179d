// The serializer of object graphs in the MS-NRBF binary format, as game code
// sees it: the graph a message is read into (engine::nrbf::Graph), the
// reader that checks hostile input, and the record-by-record writer. The
// implementation is the engine's storage facility; see the three headers
// for what each part promises.
#pragma once

#include "platform/nrbf_graph.h"
#include "platform/nrbf_reader.h"
#include "platform/nrbf_writer.h"
