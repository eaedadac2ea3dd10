--  Package SYSTEM.STORAGE_POOLS: the root of user-defined storage pools.

with SYSTEM.STORAGE_ELEMENTS;

package SYSTEM.STORAGE_POOLS is

   pragma PREELABORATE (SYSTEM.STORAGE_POOLS);

   type ROOT_STORAGE_POOL is abstract tagged limited private;

   procedure ALLOCATE
     (POOL                     : in out ROOT_STORAGE_POOL;
      STORAGE_ADDRESS          : out ADDRESS;
      SIZE_IN_STORAGE_ELEMENTS : in STORAGE_ELEMENTS.STORAGE_COUNT;
      ALIGNMENT                : in STORAGE_ELEMENTS.STORAGE_COUNT)
     is abstract;

   procedure DEALLOCATE
     (POOL                     : in out ROOT_STORAGE_POOL;
      STORAGE_ADDRESS          : in ADDRESS;
      SIZE_IN_STORAGE_ELEMENTS : in STORAGE_ELEMENTS.STORAGE_COUNT;
      ALIGNMENT                : in STORAGE_ELEMENTS.STORAGE_COUNT)
     is abstract;

   function STORAGE_SIZE (POOL : ROOT_STORAGE_POOL)
     return STORAGE_ELEMENTS.STORAGE_COUNT is abstract;

private

   type ROOT_STORAGE_POOL is abstract tagged limited null record;

end SYSTEM.STORAGE_POOLS;
