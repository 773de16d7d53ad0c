// Text fields that are not UTF-8 are logged under the field's full name and
// kept; the voice and broadcast data are bytes and pass unreported.
#include <gtest/gtest.h>

#include "utf8_cases.h"

namespace {

using vorn::testing::ReceivedUtf8Case;

const ReceivedUtf8Case kCases[] = {
    {"VoiceResource", "StartVoiceComReq", "0A 04 08 F9 A0 01 12 01 FF",
     "vorn.StartVoiceComReq.res_index_code"},
    {"SentVoiceData", "SendVoiceDataReq",
     "0A 04 08 FB A0 01 12 01 52 1A 03 FF 00 FE 20 03", nullptr},
    {"CallbackVoiceData", "VoiceDataCBReq",
     "0A 04 08 8D FA 01 12 01 52 1A 02 C3 28 20 02 28 00", nullptr},
    {"ChannelTarget", "StartTransChanReq", "0A 04 08 FF A0 01 12 01 80 18 01",
     "vorn.StartTransChanReq.index_code"},
    {"SentChannelData", "SendTransDataReq",
     "0A 04 08 81 A1 01 12 01 72 1A 03 FF 00 FE",
     "vorn.SendTransDataReq.send_data"},
    {"CallbackChannelData", "TransDataCBReq",
     "0A 04 08 8F FA 01 12 02 64 31 1A 02 C3 28 20 02",
     "vorn.TransDataCBReq.trans_data"},
    {"BroadcastResource", "BroadcastStartReq",
     "0A 04 08 86 A1 01 10 01 8A 04 01 FF",
     "vorn.BroadcastStartReq.res_index_code_list"},
    {"FailedResource", "BroadcastStartRsp",
     "0A 04 08 87 A1 01 10 07 8A 02 01 61 8A 02 01 FE",
     "vorn.BroadcastStartRsp.faild_res_list"},
    {"BroadcastData", "BroadcastSendReq",
     "0A 04 08 88 A1 01 12 02 FF FE 18 02 20 01", nullptr},
    {"ExtendedBroadcastData", "BroadcastSendExReq",
     "0A 04 08 88 A1 01 10 01 1A 02 FF FE 20 02 28 00 30 01", nullptr},
};

VORN_RECEIVED_UTF8_CASE_SUITE(VoiceUtf8, kCases);

}  // namespace
