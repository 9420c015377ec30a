package com.kov.xol;

import com.kov.jni.MiscHelper;

/** Stands in for the activity: it notes each call. */
public class XOL {
    public static native void nativeInit(int width, int height);

    public static boolean AliPay(String order, String name, int fee) {
        MiscHelper.note("AliPay", order, name, fee);
        return true;
    }

    public static boolean WXPay1(String partner, String prepay, String nonce, String pack, String sign, int time) {
        MiscHelper.note("WXPay1", partner, prepay, nonce, pack, sign, time);
        return false;
    }

    public static void umengShare(String text, int index, int kind, String content) {
        MiscHelper.note("umengShare", text, index, kind, content);
    }
}
