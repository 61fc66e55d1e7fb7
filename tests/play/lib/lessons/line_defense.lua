-- The line defence's first visit: the defender's own lesson as the quest opens, before any robot marches. Only the
-- cards and their pile-up are held; the lanes' taps are not yet told apart.
return {
  cards = { [10310] = {}, [10312] = {} },
}
