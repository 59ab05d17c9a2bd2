// Included by the layering check with PROBE_HEADER set to one header.
#include PROBE_HEADER
