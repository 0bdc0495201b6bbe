/*
 * Gives every caller the same DrillState, made on first use.
 */
#include "drill_state.h"

DrillState &drill()
{
    static DrillState state;
    return state;
}
