// Text fields that are not UTF-8: the runtime's check logs them under the
// field's full name and lets them through unchanged.
#include <gtest/gtest.h>

#include "utf8_cases.h"

namespace {

using vorn::testing::ReceivedUtf8Case;

const ReceivedUtf8Case kCases[] = {
    {"OsdText", "SetOSDConfigReq",
     "0A 04 08 E1 A1 01 12 01 72 1A 02 FF FE 20 00 28 00",
     "vorn.SetOSDConfigReq.OSD_msg"},
    {"RequestConfig", "GetDevConfigReq", "0A 04 08 DD A1 01 12 01 FF",
     "vorn.GetDevConfigReq.config_xml"},
    {"ResponseConfig", "GetDevConfigRsp", "0A 04 08 DE A1 01 9A 02 01 C0",
     "vorn.GetDevConfigRsp.config_xml"},
    {"IndexCodeListElement", "GetDevListConfigReq",
     "0A 04 08 DF A1 01 12 00 8A 04 01 61 8A 04 01 FF",
     "vorn.GetDevListConfigReq.index_code_list"},
    {"SubInfoListElement", "SetDevListConfigReq",
     "0A 04 08 E3 A1 01 12 00 92 04 02 C3 28",
     "vorn.SetDevListConfigReq.sub_info_list"},
    {"CallbackReturnedInfo", "DevConfigCBReq",
     "0A 04 08 87 FA 01 12 01 61 1A 02 C3 28",
     "vorn.DevConfigCBReq.ret_info_xml"},
    {"ListCallbackConfig", "GetDevListConfigCBReq",
     "0A 04 08 89 FA 01 12 01 61 1A 01 62 22 01 80",
     "vorn.GetDevListConfigCBReq.config_info_xml"},
    {"ListCallbackResult", "SetDevListConfigCBReq",
     "0A 04 08 8B FA 01 12 01 61 1A 01 62 20 00 2A 01 FE",
     "vorn.SetDevListConfigCBReq.ret_desc"},
    {"SearchCondition", "FindConfigInfosReq",
     "0A 04 08 EF A1 01 12 02 72 31 18 00 22 01 FF",
     "vorn.FindConfigInfosReq.query_condition"},
    {"SearchResult", "FindNextConfigInfoRsp", "0A 04 08 F2 A1 01 8A 02 01 FF",
     "vorn.FindNextConfigInfoRsp.config_xml"},
    {"LogQuery", "GetDevLogReq", "0A 04 08 E5 A1 01 12 01 64 1A 01 FF",
     "vorn.GetDevLogReq.input_info_xml"},
    {"LogAnswer", "GetDevLogRsp", "0A 04 08 E6 A1 01 8A 02 01 FF",
     "vorn.GetDevLogRsp.log_info_xml"},
    {"LogCallback", "DevLogCBReq", "0A 04 08 93 FA 01 12 01 64 1A 01 FF",
     "vorn.DevLogCBReq.log_xml"},
    // Well-formed multi-byte text is not reported.
    {"LogCallbackWellFormed", "DevLogCBReq",
     "0A 04 08 93 FA 01 12 01 64 1A 02 C3 A9", nullptr},
};

VORN_RECEIVED_UTF8_CASE_SUITE(ConfigUtf8, kCases);

}  // namespace
