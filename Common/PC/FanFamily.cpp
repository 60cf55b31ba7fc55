/*
 * Keeps one SFamilyInfo entry per device family, each with a name, a flash system, data dictionary
 * modes, flags and a factory. info looks up an entry by family and falls back to the Unidentified
 * entry. of and ofIdentity pick the entry from a device object or from identity data. adopt
 * replaces a device object with one of another family and hands the old port binding to the new
 * object.
 */
#include "PC/FanFamily.h"

#include "DataDict.h"
#include "HLProtocolRecords.h"
#include "PC/Fan.h"
#include "PC/Fan_70_PC.h"

namespace {

std::unique_ptr<CFanBase> make100(std::shared_ptr<CPortBinding> binding)
{
    return std::make_unique<CFan>(false, std::move(binding));
}

std::unique_ptr<CFanBase> make70(std::shared_ptr<CPortBinding> binding)
{
    return std::make_unique<CFan_70_PC>(std::move(binding));
}

const SFamilyInfo kFamilies[CFanFamily::Count] = {
    { FAM_100, "Zyvent100", CFlashImage::SYS_ZYVENT100, CDataDict::TM_ValueLogs, CDataDict::TM_SecLogs,
      true, true, true, &make100 },
    { FAM_70, "Zyvent plus", CFlashImage::SYS_ZYVENT70, CDataDict::TM_ValueLogs70, CDataDict::TM_SecLogs70,
      false, false, false, &make70 },
};

} // namespace

const SFamilyInfo& CFanFamily::info(EFamily family)
{
    const int nIndex = int(family);
    // An out-of-range value, such as -1 or Count, gets the Unidentified entry.
    return kFamilies[nIndex >= 0 && nIndex < Count ? nIndex : int(Unidentified)];
}

const SFamilyInfo& CFanFamily::of(const CFanBase& device)
{
    return info(EFamily(device.familyType()));
}

const SFamilyInfo& CFanFamily::ofIdentity(const SHLP_IdentData& ident)
{
    // The identity's m_Family70 flag chooses FAM_70. Otherwise FAM_100 is used.
    return info(ident.m_Family70 ? FAM_70 : FAM_100);
}

std::unique_ptr<CFanBase> CFanFamily::makeUnidentified(std::shared_ptr<CPortBinding> binding)
{
    return info(Unidentified).make(std::move(binding));
}

bool CFanFamily::adopt(std::unique_ptr<CFanBase>& device, const SHLP_IdentData& ident)
{
    return adopt(device, ofIdentity(ident).family);
}

bool CFanFamily::adopt(std::unique_ptr<CFanBase>& device, EFamily family)
{
    // Returns false and keeps the object when it already belongs to this family.
    if (device && device->familyType() == int(family))
        return false;
    // The binding is taken from the old object before the assignment destroys it. A null device
    // gets a new object with a null binding.
    std::unique_ptr<CFanBase> adopted = info(family).make(device ? device->portBinding() : nullptr);
    device = std::move(adopted);
    return true;
}
