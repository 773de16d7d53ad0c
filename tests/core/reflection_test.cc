// Reflection, the default instances and the file-level entry points.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "device.pb.h"
#include "device_init.h"
#include "wire_case.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;
using vorn::testing::Hex;
using vorn::testing::Unhex;

// Asks the pool of compiled-in descriptors for the file by its registered name. An unregistered
// name gives a null result, so a caller has to check it before walking the file. The pool owns the
// descriptor, which is why the tests can compare its address instead of its contents.
const FileDescriptor* File() {
  return DescriptorPool::generated_pool()->FindFileByName("device.proto");
}

// Every type of the file, reached through the generated factory: the
// prototype belongs to the descriptor of its index, reports that descriptor
// and a reflection object through GetMetadata(), has nothing set, and its
// unset sub-message fields are the prototypes of their types.
TEST(Reflection, EveryTypeThroughTheGeneratedFactory) {
  const FileDescriptor* file = File();
  ASSERT_NE(file, nullptr);
  // Pins the size of the file: 280 messages take the indexes 0 to 279. It must be fatal to go on
  // with another count, since other tests rely on index 279 being the last. A message added to the
  // file changes this number here and in the entry point test.
  ASSERT_EQ(file->message_type_count(), 280);
  MessageFactory* factory = MessageFactory::generated_factory();
  for (int i = 0; i < file->message_type_count(); ++i) {
    const Descriptor* d = file->message_type(i);
    SCOPED_TRACE(d->full_name());
    EXPECT_EQ(d->index(), i);
    EXPECT_EQ(d->full_name(), "vorn." + d->name());
    const Message* proto = factory->GetPrototype(d);
    ASSERT_NE(proto, nullptr);
    // Asking twice must give the same address: the factory hands out one shared prototype per
    // type, which stays the factory's property and is not to be deleted.
    EXPECT_EQ(proto, factory->GetPrototype(d));
    // GetDescriptor() and GetReflection() go through GetMetadata().
    EXPECT_EQ(proto->GetDescriptor(), d);
    // Fatal, because the reflection object is dereferenced in the steps that follow.
    ASSERT_NE(proto->GetReflection(), nullptr);
    // Required fields that are missing add nothing to the size, so even a type that cannot be
    // complete while empty measures zero bytes.
    EXPECT_EQ(proto->ByteSizeLong(), 0u);

    const auto* r = proto->GetReflection();
    std::vector<const FieldDescriptor*> set;
    // ListFields reports set singular fields and non-empty lists only, so an empty result covers
    // every declared field at once.
    r->ListFields(*proto, &set);
    EXPECT_TRUE(set.empty());
    for (int j = 0; j < d->field_count(); ++j) {
      const FieldDescriptor* f = d->field(j);
      // The test for a list has to come first. A list of sub-messages also has the C++ type
      // MESSAGE, and the singular GetMessage() may not be called on it.
      if (f->is_repeated()) {
        EXPECT_EQ(r->FieldSize(*proto, f), 0) << f->name();
      } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        // Compares addresses, not contents: reading an unset sub-message creates nothing and
        // yields the shared prototype of its type. An equal but separate object would fail here.
        EXPECT_EQ(&r->GetMessage(*proto, f),
                  factory->GetPrototype(f->message_type()))
            << f->name();
      }
    }

    // New() returns a heap object that belongs to the caller, unlike the prototype it was made
    // from.
    std::unique_ptr<Message> fresh(proto->New());
    EXPECT_EQ(fresh->GetDescriptor(), d);
    EXPECT_EQ(fresh->GetReflection(), proto->GetReflection());
    const Message& fresh_ref = *fresh;
    // For a reference to a polymorphic type typeid looks at the object behind it, so this compares
    // the concrete generated classes. Comparing the static types would be Message against Message
    // and prove nothing.
    EXPECT_EQ(typeid(fresh_ref), typeid(*proto));
  }
}

// One class as seen by its own static functions, with the types erased so that one loop can check
// them all. The pointers do not own what they point to.
struct ClassRow {
  const char* name;
  int index;
  const Descriptor* descriptor;
  const Message* default_instance;
  const Message* fresh;
};

// Turns a class into a row. The static is one object per T, built on the first call for that T, so
// the pointer to it stays valid after the return; a plain local would leave the row dangling.
template <class T>
ClassRow Row(const char* name, int index) {
  static const T fresh;
  return {name, index, T::descriptor(), &T::default_instance(), &fresh};
}

// The classes' own descriptor() and default_instance() agree with the pool
// and the factory.
TEST(Reflection, ClassesKnowTheirDescriptorAndPrototype) {
  // The numbers are positions in the declaration order, counted from zero. A message inserted
  // before one of these types shifts its index and that of each later one, and the rows have to
  // follow.
  const ClassRow kRows[] = {
      Row<vorn::ErrInfo>("ErrInfo", 0),
      Row<vorn::Cmd>("Cmd", 1),
      Row<vorn::DevTime>("DevTime", 2),
      Row<vorn::PlanTime>("PlanTime", 6),
      Row<vorn::OperateResult>("OperateResult", 19),
      Row<vorn::RecordDayInfo>("RecordDayInfo", 22),
      Row<vorn::ServerRegReq>("ServerRegReq", 31),
      Row<vorn::SynSvrTimeReq>("SynSvrTimeReq", 59),
      Row<vorn::StartUpgradeReq>("StartUpgradeReq", 95),
      Row<vorn::QueryMediaStatusRsp>("QueryMediaStatusRsp", 271),
      Row<vorn::SetServerConfigRsp>("SetServerConfigRsp", 279),
  };
  const FileDescriptor* file = File();
  ASSERT_NE(file, nullptr);
  for (const ClassRow& row : kRows) {
    SCOPED_TRACE(row.name);
    // Index, full name and factory are three separate ways to a type. All have to end at the same
    // descriptor object, and the factory at the same default instance that the class itself
    // returns.
    EXPECT_EQ(row.descriptor, file->message_type(row.index));
    EXPECT_EQ(row.descriptor->full_name(), std::string("vorn.") + row.name);
    EXPECT_EQ(row.descriptor,
              DescriptorPool::generated_pool()->FindMessageTypeByName(
                  std::string("vorn.") + row.name));
    EXPECT_EQ(MessageFactory::generated_factory()->GetPrototype(row.descriptor),
              row.default_instance);
    EXPECT_EQ(row.fresh->GetDescriptor(), row.descriptor);
    EXPECT_EQ(row.fresh->GetReflection(),
              row.default_instance->GetReflection());
  }
  EXPECT_EQ(vorn::Cmd::descriptor()->field_count(), 5);
}

TEST(Reflection, MetadataIsTheSameForEveryObjectOfAClass) {
  const vorn::Cmd fresh;
  vorn::Cmd parsed;
  // 08 E9 07 is field 1 with 0x69 + 7 * 128 = 1001. 30 01 is number 6 as a varint, which the
  // header does not declare, so this object also carries an unknown field.
  ASSERT_TRUE(parsed.ParsePartialFromString(Unhex("08 E9 07 30 01")));
  const auto* reflection = fresh.GetMetadata().reflection;
  ASSERT_NE(reflection, nullptr);
  const vorn::Cmd* const kObjects[] = {&fresh, &parsed,
                                       &vorn::Cmd::default_instance()};
  for (const vorn::Cmd* m : kObjects) {
    EXPECT_EQ(m->GetMetadata().descriptor, vorn::Cmd::descriptor());
    EXPECT_EQ(m->GetMetadata().reflection, reflection);
    // The call through the base pointer is the one generic code makes; it must reach the same
    // reflection object as the call on the concrete class.
    EXPECT_EQ(static_cast<const Message*>(m)->GetReflection(), reflection);
  }
}

TEST(Reflection, FieldsByDescriptorReachTheAccessors) {
  vorn::Cmd cmd;
  const auto* r = cmd.GetReflection();
  const Descriptor* d = vorn::Cmd::descriptor();
  // Nothing is set yet, so this reads the default of the enum field, the value numbered 1000.
  // Reading it must not mark the field as present, which HasField() checks below.
  EXPECT_EQ(r->GetEnumValue(cmd, d->field(0)), 1000);
  EXPECT_EQ(
      r->GetEnum(cmd, d->field(0)),
      vorn::CmdId_descriptor()->FindValueByName("COMMON_SERVER_MGR_MAIN_TYPE"));
  EXPECT_FALSE(r->HasField(cmd, d->field(0)));
  // The argument of field() is a position, not a field number: position 2 is result_code, whose
  // number on the wire is 3.
  r->SetInt32(&cmd, d->field(2), -3);
  EXPECT_TRUE(cmd.has_result_code());
  EXPECT_EQ(cmd.result_code(), -3);
  r->SetEnumValue(&cmd, d->field(0), vorn::DEVICE_GETPTZCRUISE_RSP);
  EXPECT_EQ(cmd.cmd_id(), vorn::DEVICE_GETPTZCRUISE_RSP);

  // Declared out of number order: reflection indexes follow the declaration.
  vorn::StartUpgradeReq upgrade;
  const Descriptor* u = vorn::StartUpgradeReq::descriptor();
  // Fatal, since the reflection calls below pick their field by position and need a string list at
  // 2 and a singular field at 3. A wrong kind of field would break the calls themselves.
  ASSERT_EQ(u->field(2)->name(), "dev_index_list");
  EXPECT_EQ(u->field(2)->number(), 65);
  ASSERT_EQ(u->field(3)->name(), "file_data");
  EXPECT_EQ(u->field(3)->number(), 3);
  upgrade.GetReflection()->AddString(&upgrade, u->field(2), "x");
  upgrade.GetReflection()->SetString(&upgrade, u->field(3),
                                     std::string("\1", 1));
  EXPECT_EQ(upgrade.dev_index_list(0), "x");
  EXPECT_TRUE(upgrade.has_file_data());
  EXPECT_EQ(upgrade.file_data(), std::string("\1", 1));
  EXPECT_FALSE(upgrade.has_file_name());
  // Positions do not decide the byte order, numbers do. 1A is 3 * 8 + 2 and comes first; 8A 04 is
  // 65 * 8 + 2 = 522 and follows, although the list was declared and filled earlier.
  EXPECT_EQ(Hex(upgrade.SerializePartialAsString()), "1A 01 01 8A 04 01 78");

  vorn::QueryMediaStatusRsp status;
  const Descriptor* q = vorn::QueryMediaStatusRsp::descriptor();
  ASSERT_EQ(q->field(6)->name(), "ext_info");
  // Writes one field by position and then looks at another one too, so that a mix-up of the
  // presence flags would show.
  status.GetReflection()->SetString(&status, q->field(6), "e");
  EXPECT_TRUE(status.has_ext_info());
  EXPECT_FALSE(status.has_memory_used());
}

// Default instances: nothing set, and every singular sub-message field
// reads as the default instance of its type.
TEST(DefaultInstances, LinkToTheDefaultsOfTheirFieldTypes) {
  const vorn::ServerRegReq& reg = vorn::ServerRegReq::default_instance();
  EXPECT_FALSE(reg.has_cmd());
  EXPECT_EQ(&reg.cmd(), &vorn::Cmd::default_instance());
  const vorn::PlanTime& slot = vorn::PlanTime::default_instance();
  EXPECT_FALSE(slot.has_ststarttime());
  // Both times have the same type, so both unset fields read as one and the same DayTime object.
  EXPECT_EQ(&slot.ststarttime(), &vorn::DayTime::default_instance());
  EXPECT_EQ(&slot.ststoptime(), &vorn::DayTime::default_instance());
  const vorn::ServStatusRsp& status = vorn::ServStatusRsp::default_instance();
  EXPECT_EQ(&status.cmd(), &vorn::Cmd::default_instance());
  EXPECT_EQ(&status.basesvr_info(), &vorn::PBBaseSvrInfo::default_instance());
  EXPECT_EQ(&status.svr_ability(), &vorn::PBSvrAbility::default_instance());
  // Goes two levels down: the default reached through the response has its own sub-message linked
  // as well.
  EXPECT_EQ(&status.basesvr_info().start_time(),
            &vorn::DevTime::default_instance());
  EXPECT_EQ(vorn::Cmd::default_instance().cmd_id(),
            vorn::COMMON_SERVER_MGR_MAIN_TYPE);
  EXPECT_EQ(vorn::Cmd::default_instance().error_list_size(), 0);
  // The partial form is needed because cmd_id is required and unset here.
  EXPECT_TRUE(vorn::Cmd::default_instance().SerializePartialAsString().empty());
}

// The entry points for callers of the older interface change nothing once
// the file is registered and set up, however often they are called.
TEST(EntryPoints, RepeatedCallsChangeNothing) {
  const FileDescriptor* file = File();
  const Message* cmd_default = &vorn::Cmd::default_instance();
  const Descriptor* cmd_descriptor = vorn::Cmd::descriptor();
  // The temporary is gone after this statement, but the reflection object belongs to the class and
  // not to the message, so the pointer can be kept and compared later.
  const auto* cmd_reflection = vorn::Cmd().GetReflection();
  const Message* prototype =
      MessageFactory::generated_factory()->GetPrototype(cmd_descriptor);
  const auto* cmd_id = vorn::CmdId_descriptor();

  // Two rounds, so that each entry point is called again after itself and after the other ones.
  // The addresses taken above must all survive, since callers may have kept them.
  for (int round = 0; round < 2; ++round) {
    vorn::protobuf_AddDesc_device_2eproto();
    vorn::protobuf_AssignDesc_device_2eproto();
    const vorn::StaticDescriptorInitializer_device_2eproto another;
    static_cast<void>(another);
  }
  EXPECT_EQ(File(), file);
  EXPECT_EQ(&vorn::Cmd::default_instance(), cmd_default);
  EXPECT_EQ(vorn::Cmd::descriptor(), cmd_descriptor);
  EXPECT_EQ(vorn::Cmd().GetReflection(), cmd_reflection);
  EXPECT_EQ(MessageFactory::generated_factory()->GetPrototype(cmd_descriptor),
            prototype);
  EXPECT_EQ(vorn::CmdId_descriptor(), cmd_id);
  EXPECT_EQ(file->message_type_count(), 280);
  // Read back through a volatile pointer, the address is not folded to
  // "not null": the test links only where the library defines the object.
  const void* volatile initializer =
      &vorn::static_descriptor_initializer_device_2eproto_;
  EXPECT_NE(initializer, nullptr);
}

// The shutdown entry point frees nothing: the library stays usable.
TEST(EntryPoints, ShutdownFileIsHarmless) {
  // Taken before the shutdown calls, so that the comparison below would notice a descriptor that
  // was rebuilt at another address.
  const Descriptor* cmd_descriptor = vorn::Cmd::descriptor();
  vorn::protobuf_ShutdownFile_device_2eproto();
  vorn::protobuf_ShutdownFile_device_2eproto();
  EXPECT_EQ(vorn::Cmd::descriptor(), cmd_descriptor);
  EXPECT_EQ(&vorn::ServerRegReq::default_instance().cmd(),
            &vorn::Cmd::default_instance());
  vorn::ServerRegReq req;
  // The header length 3 covers 08 E9 07 alone. 28 01 therefore belongs to the request, as number
  // 5, and has to come back in the same place.
  ASSERT_TRUE(req.ParsePartialFromString(Unhex("0A 03 08 E9 07 28 01")));
  EXPECT_EQ(Hex(req.SerializePartialAsString()), "0A 03 08 E9 07 28 01");
  EXPECT_EQ(req.GetReflection()
                ->GetMessage(req, req.GetDescriptor()->field(0))
                .GetDescriptor(),
            cmd_descriptor);
}

// First reflective use in a fresh process, through each way in. The checks
// run in a re-executed child so that nothing earlier has set anything up;
// the child reports what failed on stderr and exits with 1.
[[noreturn]] void Finish(const std::string& failures) {
  // The exit code carries the verdict to the parent, which expects 0 and accepts any text on
  // stderr. The child has to leave here, because a death test statement that runs to its end
  // counts as a failure. std::exit also runs the destructors of static objects, so a crash in one
  // of them would fail the test too.
  if (!failures.empty()) std::fputs(failures.c_str(), stderr);
  std::exit(failures.empty() ? 0 : 1);
}

// Needs a std::string named failures in the enclosing scope. It appends the text of the condition
// and carries on, so one run can report several failures; results of ordinary test assertions in
// the child would not reach the parent.
#define CHECK_IN_CHILD(condition) \
  if (!(condition)) failures += "failed: " #condition "\n"

// Descriptors and reflection are complete and agree with the pool after
// whichever call came first.
std::string CheckSetUp() {
  // Called last in each child, after the first use under test. It touches enums, messages, the
  // factory and reflection itself, so running it earlier would set up the very things whose first
  // use is being tested.
  std::string failures;
  const FileDescriptor* file = File();
  CHECK_IN_CHILD(file != nullptr);
  // Everything below dereferences the file, so the one failure found is returned at once.
  if (file == nullptr) return failures;
  CHECK_IN_CHILD(vorn::CmdId_descriptor() == file->enum_type(0));
  CHECK_IN_CHILD(vorn::ResultCode_descriptor() == file->enum_type(1));
  CHECK_IN_CHILD(vorn::ErrInfo::descriptor() == file->message_type(0));
  CHECK_IN_CHILD(vorn::Cmd::descriptor() == file->message_type(1));
  CHECK_IN_CHILD(vorn::SetServerConfigRsp::descriptor() ==
                 file->message_type(279));
  MessageFactory* factory = MessageFactory::generated_factory();
  for (int i = 0; i < file->message_type_count(); ++i) {
    const Message* proto = factory->GetPrototype(file->message_type(i));
    CHECK_IN_CHILD(proto != nullptr &&
                   proto->GetDescriptor() == file->message_type(i));
    CHECK_IN_CHILD(proto != nullptr && proto->GetReflection() != nullptr);
  }
  CHECK_IN_CHILD(factory->GetPrototype(vorn::Cmd::descriptor()) ==
                 &vorn::Cmd::default_instance());
  vorn::Cmd cmd;
  // Compares value descriptors by address: the default of cmd_id must be the same object that the
  // enum itself finds under 1000.
  CHECK_IN_CHILD(
      cmd.GetReflection()->GetEnum(cmd, cmd.GetDescriptor()->field(0)) ==
      vorn::CmdId_descriptor()->FindValueByNumber(1000));
  return failures;
}

class FirstUseDeathTest : public ::testing::Test {
 protected:
  // The threadsafe style starts the test program again and runs just the one test up to its death
  // test. The fast style would only fork, and the child would inherit whatever descriptors the
  // parent had already set up. This function and the test bodies before EXPECT_EXIT also run in
  // the child, so they must not touch a message or descriptor.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Way in through an enum, before any message class has been asked for its descriptor. The field
// type of cmd_id must then resolve to the same enum object.
TEST_F(FirstUseDeathTest, CmdIdDescriptorFirst) {
  EXPECT_EXIT(
      {
        std::string failures;
        const auto* e = vorn::CmdId_descriptor();
        CHECK_IN_CHILD(e != nullptr);
        CHECK_IN_CHILD(e == vorn::CmdId_descriptor());
        CHECK_IN_CHILD(e != nullptr && e->full_name() == "vorn.CmdId");
        CHECK_IN_CHILD(e != nullptr && e->value_count() == 254);
        CHECK_IN_CHILD(
            e ==
            DescriptorPool::generated_pool()->FindEnumTypeByName("vorn.CmdId"));
        CHECK_IN_CHILD(vorn::Cmd::descriptor()->field(0)->enum_type() == e);
        Finish(failures + CheckSetUp());
      },
      ::testing::ExitedWithCode(0), "");
}

// Way in through the pool and the factory by name alone. The class is named only afterwards, to
// check that the prototype is its default instance. Finish() does not return, so the code after
// the null check may use the descriptor.
TEST_F(FirstUseDeathTest, FactoryPrototypeFirst) {
  EXPECT_EXIT(
      {
        std::string failures;
        const Descriptor* d =
            DescriptorPool::generated_pool()->FindMessageTypeByName(
                "vorn.ServerRegReq");
        CHECK_IN_CHILD(d != nullptr);
        if (d == nullptr) Finish(failures);
        const Message* proto =
            MessageFactory::generated_factory()->GetPrototype(d);
        CHECK_IN_CHILD(proto == &vorn::ServerRegReq::default_instance());
        std::unique_ptr<Message> fresh(proto->New());
        CHECK_IN_CHILD(dynamic_cast<vorn::ServerRegReq*>(fresh.get()) !=
                       nullptr);
        CHECK_IN_CHILD(fresh->ByteSizeLong() == 0);
        CHECK_IN_CHILD(vorn::ServerRegReq::descriptor() == d);
        Finish(failures + CheckSetUp());
      },
      ::testing::ExitedWithCode(0), "");
}

// The explicit call comes before anything else and is then repeated: the second call must leave
// the descriptor where the first one put it.
TEST_F(FirstUseDeathTest, AssignDescFirst) {
  EXPECT_EXIT(
      {
        vorn::protobuf_AssignDesc_device_2eproto();
        const Descriptor* before = vorn::Cmd::descriptor();
        vorn::protobuf_AssignDesc_device_2eproto();
        std::string failures;
        CHECK_IN_CHILD(vorn::Cmd::descriptor() == before);
        Finish(failures + CheckSetUp());
      },
      ::testing::ExitedWithCode(0), "");
}

// Way in through a message object. Its metadata is stored before the static descriptor() is
// called, so the comparison shows that both paths agree. 19 is the position of OperateResult in
// the file.
TEST_F(FirstUseDeathTest, GetMetadataFirst) {
  EXPECT_EXIT(
      {
        vorn::OperateResult result;
        const auto metadata = result.GetMetadata();
        std::string failures;
        CHECK_IN_CHILD(metadata.descriptor ==
                       vorn::OperateResult::descriptor());
        CHECK_IN_CHILD(metadata.reflection != nullptr);
        CHECK_IN_CHILD(metadata.descriptor != nullptr &&
                       metadata.descriptor->index() == 19);
        Finish(failures + CheckSetUp());
      },
      ::testing::ExitedWithCode(0), "");
}

#undef CHECK_IN_CHILD

}  // namespace
