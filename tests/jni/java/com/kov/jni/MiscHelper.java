package com.kov.jni;

import com.kov.xol.XOL;
import java.util.Arrays;

/** Stands in for the helper class. It has only some of the methods, on purpose. */
public class MiscHelper {
    private static final String WIDE = "\u4f60\u597d\ud83c\udc04";
    private static String notes = "";
    private static String account = null;
    private static String password = null;

    static {
        System.load(System.getProperty("library"));
    }

    static native void nativeSetWifi(int value);
    static native void nativeSetSignal(int value);
    static native void nativeSetBattery(int value);
    static native void nativeSetTime(int hour, int minute);
    static native void nativeSetAvatar(int result);
    static native void nativeExitGame(int value);
    static native void nativesetCZResult(int value);
    static native void nativeResetLogin();
    static native void restartGame();
    static native void nativeSetBaiduASRstr(String text);

    public static void note(Object... call) {
        notes += Arrays.toString(call);
    }

    // --- What the game calls

    static void showToast(String text, int flag) { note("showToast", text.equals(WIDE), text.length(), flag); }
    static void GTSetAccount(int uid, String name, int level, int sex) { note("GTSetAccount", uid, name, level, sex); }
    static void showPhotoDialog(int uid, int pos) { note("showPhotoDialog", uid, pos); }
    static void deleteOnePhoto(int uid, int pos) { note("deleteOnePhoto", uid, pos); }
    static void cancleRecognition() { note("cancleRecognition"); }
    static int getAppInterMetaInt(String key) { return -key.length(); }
    static String getAppInterMetaStr(String key) { return key + WIDE; }
    static String getPhoneIMSI() { return "460"; }
    static String getPhoneMAC() { return null; }
    static String getPhoneIMEI() { throw new SecurityException(); }
    static String getSignInAccount() { return account; }
    static String getSignInPassword() { return password; }
    static void saveSignIn(String newAccount, String newPassword) {
        account = newAccount;
        password = newPassword;
    }

    // --- What the test calls

    static String takeNotes() {
        String taken = notes;
        notes = "";
        return taken;
    }

    static void callBackFromAnotherThread() throws InterruptedException {
        Thread thread = new Thread(() -> {
            nativeSetWifi(1);
            nativeSetSignal(2);
            nativeSetBattery(3);
            nativeSetTime(4, 5);
            nativeSetAvatar(6);
            nativeExitGame(7);
            nativesetCZResult(8);
            nativeSetBaiduASRstr(null);
            nativeSetBaiduASRstr(WIDE);
        });
        thread.start();
        thread.join();
    }

    static void askForANewStart() {
        nativeResetLogin();
        restartGame();
    }

    static String createSurface() {
        try {
            XOL.nativeInit(1280, 720);
            return "returned";
        } catch (IllegalStateException failure) {
            return failure.getMessage();
        }
    }
}
